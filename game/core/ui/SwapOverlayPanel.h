/*
 * Declares an overlay panel whose image, gradient and loading object are set from outside, while
 * the canvas and its scaler are looked up on the panel's own object. The panel owns the gradient
 * texture and shares the running slide's tween; scene objects are held through Ref.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/ui/IOverlayPanel.h"

namespace Veltrane {

// An overlay that slides a screen-sized gradient down over the screen and on
// down off it again.
class SwapOverlayPanel : public engine::Component, public IOverlayPanel {
public:
    // Texels along the gradient. The texture is one texel wide, so its colour changes only along
    // its height.
    static constexpr int kTextureHeight = 100;

    engine::Ref<engine::RawImage> image;
    engine::Gradient gradient;
    engine::Ref<engine::GameObject> loadingObject;

    void Initialise() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override;
    void SetLoadingState(bool state) override;

    engine::Vector2 Size() const { return size; }
    engine::Vector2 Center() const { return center; }
    engine::Texture* GradientTexture() const { return texture.get(); }

protected:
    void OnDestroy() override;

private:
    void Slide(engine::Vector2 from, engine::Vector2 to, float duration, SimpleCallback onCompleted);
    void StopSlide();

    // In the scaler's reference units, or in pixels when there is no scaler. Its y is the distance
    // of a slide.
    engine::Vector2 size;
    engine::Vector2 center;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    std::unique_ptr<engine::Texture> texture;
    // Stays set after a slide has finished, until the next StopSlide.
    std::shared_ptr<TweenCase> slideTweenCase;
};

}  // namespace Veltrane
