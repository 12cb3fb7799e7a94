/*
 * Swaps a countdown and an unlock button on one canvas and formats the time left. ShowCountdown
 * and ShowButton both go through Swap with the roles reversed, and the two visibility flags record
 * which side is showing or on its way in. SetVisible works on the whole canvas and leaves those
 * flags as they are.
 */
#include "game/buildings/UnlockCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

bool UnlockCanvas::IsVisible() const { return canvas && canvas->enabled(); }

void UnlockCanvas::SetVisible(bool visible) {
    if (canvas) canvas->setEnabled(visible);
}

void UnlockCanvas::Init(std::function<void()> clickAction) {
    // The handler is registered under this canvas as its owner; an empty action adds nothing.
    if (unlockButton && clickAction) unlockButton->onClick.Add(this, std::move(clickAction));
}

std::string UnlockCanvas::CountdownText(std::chrono::milliseconds timeLeft) {
    const double totalSeconds = static_cast<double>(timeLeft.count()) / 1000.0;
    // Whole seconds are cut, not rounded: 185,900 ms gives 185 s, so 3 minutes and 5 seconds,
    // shown as "3m:05s".
    const long long wholeSeconds = timeLeft.count() / 1000;
    const auto hours = static_cast<std::int32_t>((wholeSeconds / 3600) % 24);
    const auto minutes = static_cast<std::int32_t>((wholeSeconds / 60) % 60);
    const auto seconds = static_cast<std::int32_t>(wholeSeconds % 60);
    // Total time against one unit, but the components shown: exactly an hour
    // reads "0m:00s", more than a day loses its days.
    if (totalSeconds / 3600.0 > 1.0) return engine::Format("{0}h:{1:00}m", hours, minutes);
    if (totalSeconds / 60.0 > 1.0) return engine::Format("{0}m:{1:00}s", minutes, seconds);
    return engine::Format("0m:{0:00}s", seconds);
}

void UnlockCanvas::UpdateCountdown(std::chrono::milliseconds timeLeft) {
    if (countdownText) countdownText->setText(CountdownText(timeLeft));
}

void UnlockCanvas::ShowCountdown(bool instantly) {
    Swap(unlockButtonFade.get(), isButtonVisible, countdownFade.get(), isCountdownVisible, instantly);
}

void UnlockCanvas::ShowButton(bool instantly) {
    Swap(countdownFade.get(), isCountdownVisible, unlockButtonFade.get(), isButtonVisible, instantly);
}

void UnlockCanvas::Swap(engine::CanvasGroup* from, bool& fromVisible, engine::CanvasGroup* to, bool& toVisible,
                        bool instantly) {
    // The instant path sets both flags even when a group is missing, so the state stays the same
    // with or without the widgets.
    if (instantly) {
        if (fromVisible && from != nullptr) {
            from->setAlpha(0.0f);
            from->gameObject()->SetActive(false);
        }
        fromVisible = false;
        if (!toVisible && to != nullptr) {
            to->gameObject()->SetActive(true);
            to->setAlpha(1.0f);
        }
        toVisible = true;
        return;
    }
    // The fade may outlive the canvas or its groups, so the callbacks hold references they can
    // test. The raw flag pointer points into this canvas and may be read only after self has been
    // checked.
    engine::Ref<UnlockCanvas> self = this;
    engine::Ref<engine::CanvasGroup> hidden = from;
    engine::Ref<engine::CanvasGroup> shown = to;
    bool* showing = &toVisible;
    auto showNext = [self, shown, showing] {
        // Another call may have shown this side while the fade ran; the flag keeps it from being
        // reset to transparent and faded in twice.
        if (!self || !shown || *showing) return;
        shown->gameObject()->SetActive(true);
        shown->setAlpha(0.0f);
        *showing = true;
        UITweenCases::DOFade(shown.get(), 1.0f, kFadeDuration);
    };
    if (fromVisible && from != nullptr) {
        // Cleared as the fade starts, not when it ends, so a repeated call does not start a second
        // fade out.
        fromVisible = false;
        auto fade = UITweenCases::DOFade(from, 0.0f, kFadeDuration);
        auto afterFade = [hidden, showNext] {
            if (hidden) hidden->gameObject()->SetActive(false);
            showNext();
        };
        // With no tween to wait for, the hand-over runs at once; otherwise the next side would
        // never appear.
        if (fade)
            fade->OnComplete(afterFade);
        else
            afterFade();
        return;
    }
    showNext();
}

}  // namespace Veltrane
