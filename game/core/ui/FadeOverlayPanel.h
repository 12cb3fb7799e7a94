/*
 * Declares a scene component that serves as an overlay panel, keeping weak references to its
 * canvas and group and owning the handle of the current fade.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/ui/IOverlayPanel.h"

namespace Veltrane {

// An overlay that fades its canvas in and out through a canvas group.
class FadeOverlayPanel : public engine::Component, public IOverlayPanel {
public:
    // Read when a fade starts, so a change does not affect one already running.
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;
    // Optional: without it SetLoadingState does nothing.
    engine::Ref<engine::GameObject> loadingObject;

    void Initialise() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override;
    void SetLoadingState(bool state) override;

    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }

private:
    // Stops the current fade first; without a canvas group it runs onCompleted immediately.
    void FadeTo(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Kept so that the next fade or Clear can kill this one.
    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Veltrane
