/*
 * Shows one text bubble at a time through a shared static instance. ShowMessage forwards to the
 * instance that Initialise published; Show puts the bubble back to full opacity and starts a timed
 * hold, and the end of the hold starts FadeOut, which switches the window off when it completes.
 * Hold and fade share the single handle animationTweenCase, so a new message or a tap has one
 * thing to stop before it starts its own animation.
 */
#include "game/core/ui/FloatingMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventTrigger.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

engine::Ref<FloatingMessage> FloatingMessage::floatingMessage;

void FloatingMessage::Initialise() {
    floatingMessage = this;
    engine::Text* text = floatingText.get();
    if (text == nullptr) return;
    auto* trigger = text->gameObject()->AddComponent<engine::EventTrigger>();
    // The instance is already published at this point, so without a text object messages still run
    // but no tap handler is attached.
    trigger->Entry(engine::EventTrigger::EventTriggerType::PointerClick).Add(this, [this](engine::PointerEventData&) {
        OnPanelClick();
    });
}

void FloatingMessage::ShowMessage(const std::string& message, float timeMultiplier) {
    FloatingMessage* instance = floatingMessage.get();
    if (instance == nullptr) {
        engine::Log::Info(kLogPrefix + message);
        engine::Log::Error(kNotInitialisedError);
        return;
    }
    instance->Show(message, timeMultiplier);
}

void FloatingMessage::Show(const std::string& message, float timeMultiplier) {
    // Ends the hold or fade of the previous message first; left running, it could fade the window
    // and switch it off under the new text.
    KillAnimation();
    if (engine::Text* text = floatingText.get()) text->setText(message);
    engine::Ref<FloatingMessage> self = this;
    // Fitting waits for the next frame, after the window below has been activated. The reference
    // is tested again then, because the component may be gone.
    Tween::NextFrame([self] {
        if (FloatingMessage* live = self.get()) live->FitPanelToText();
    });
    if (engine::RectTransform* window = windowRectTransform.get()) {
        window->gameObject()->SetActive(true);
        window->gameObject()->transform()->setLocalScale({1.0f, 1.0f, 0.0f});
    }
    if (engine::CanvasGroup* group = windowCanvasGroup.get()) group->setAlpha(1.0f);
    // The multiplier stretches both phases: at 2 the bubble holds for 3 s and fades for 1 s, at
    // the default 1 it takes 1.5 s and 0.5 s.
    animationTweenCase = Tween::DelayedCall(
        kHoldSeconds * timeMultiplier,
        [self, timeMultiplier] {
            if (FloatingMessage* live = self.get()) live->FadeOut(kFadeSeconds * timeMultiplier);
        },
        true);
}

void FloatingMessage::FitPanelToText() {
    engine::Text* text = floatingText.get();
    engine::Image* panel = panelImage.get();
    if (text == nullptr || panel == nullptr) return;
    engine::RectTransform* textRect = engine::RectTransform::Of(*text->gameObject());
    textRect->setSizeDelta({text->preferredWidth(), text->preferredHeight()});
    engine::RectTransform* panelRect = engine::RectTransform::Of(*panel->gameObject());
    panelRect->setAnchoredPosition(textRect->anchoredPosition());
    panelRect->setSizeDelta(textRect->sizeDelta() + panelPadding);
}

void FloatingMessage::OnPanelClick() {
    // During the hold this cancels the pending call, which would otherwise start a second fade
    // later; during a fade it replaces that fade with the 0.3 s one.
    KillAnimation();
    FadeOut(kTapFadeSeconds);
}

void FloatingMessage::KillAnimation() {
    if (animationTweenCase && !animationTweenCase->IsCompleted()) animationTweenCase->Kill();
    animationTweenCase.reset();
}

void FloatingMessage::FadeOut(float seconds) {
    engine::CanvasGroup* group = windowCanvasGroup.get();
    if (group == nullptr) return;
    engine::Ref<engine::RectTransform> window = windowRectTransform;
    animationTweenCase = UITweenCases::DOFade(group, 0.0f, seconds, 0.0f, true);
    if (!animationTweenCase) return;
    animationTweenCase->SetEasing(Ease::Type::CircOut);
    // Captures the window and not this component, so the callback needs nothing from the
    // FloatingMessage itself.
    animationTweenCase->OnComplete([window] {
        if (engine::RectTransform* live = window.get()) live->gameObject()->SetActive(false);
    });
}

void FloatingMessage::Reset() { floatingMessage.reset(); }

namespace {

const engine::ResetHook kResetHook{"FloatingMessage", &FloatingMessage::Reset};

}  // namespace

}  // namespace Veltrane
