#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Veltrane {

class TweenCase;

// The one message bubble of the run: shows a short text, holds it, fades out
// by itself or at a tap. Runs on unscaled time, so messages show while the
// game is paused.
class FloatingMessage : public engine::Component {
public:
    static constexpr const char* kLogPrefix = "[Floating Message]: ";
    static constexpr const char* kNotInitialisedError =
        "[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add Floating Message "
        "module to Project Init Settings.";
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kTapFadeSeconds = 0.3f;

    // Set on the canvas.
    engine::Ref<engine::RectTransform> windowRectTransform;
    engine::Ref<engine::CanvasGroup> windowCanvasGroup;
    engine::Ref<engine::Text> floatingText;
    engine::Ref<engine::Image> panelImage;
    engine::Vector2 panelPadding{30.0f, 25.0f};

    static FloatingMessage* Instance() { return floatingMessage.get(); }

    static void ShowMessage(const std::string& message, float timeMultiplier = 1.0f);
    void Initialise();
    void OnPanelClick();

    static void Reset();

private:
    void Show(const std::string& message, float timeMultiplier);
    void FitPanelToText();
    void KillAnimation();
    void FadeOut(float seconds);

    static engine::Ref<FloatingMessage> floatingMessage;
    std::shared_ptr<TweenCase> animationTweenCase;
};

}  // namespace Veltrane
