/*
 * Slides one gradient image over the screen in two passes: Show brings it from one image height
 * above down to the centre, and Hide carries it from the centre to one height below. Both go
 * through Slide, which stops the running tween first, so two slides never move the image at once.
 * Initialise has to run before them, because it sets the size that gives the travel distance.
 */
#include "game/core/ui/SwapOverlayPanel.h"

#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/RectTransformTweenCases.h"

namespace Veltrane {

void SwapOverlayPanel::Initialise() {
    canvas = GetComponent<engine::Canvas>();
    canvasScaler = GetComponent<engine::CanvasScaler>();
    if (!image) return;

    // The image is as wide as the reference layout and keeps the screen's
    // proportions, so it covers the screen whatever its shape.
    const engine::Rect pixels = canvas ? canvas->pixelRect() : engine::Rect{};
    const engine::Vector2 reference =
        canvasScaler ? canvasScaler->referenceResolution() : engine::Vector2{pixels.width, pixels.height};
    // Height per unit of width: a canvas of 1000 by 2000 pixels gives 2, so a reference width of
    // 1080 makes an image of 1080 by 2160. A zero width falls back to a square rather than
    // dividing by zero.
    const float aspect = pixels.width > 0.0f ? pixels.height / pixels.width : 1.0f;
    size = engine::Vector2{reference.x, reference.x * aspect};
    center = engine::Vector2{0.0f, 0.0f};
    engine::RectTransform* rect = image->rectTransform();
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(center);

    texture = std::make_unique<engine::Texture>("Overlay Gradient", 1, kTextureHeight);
    std::vector<engine::Color> pixelsColors(kTextureHeight);
    // The divisor is one less than the height, so the first texel samples the gradient at 0 and
    // the last, number 99, at exactly 1.
    for (int i = 0; i < kTextureHeight; ++i)
        pixelsColors[static_cast<size_t>(i)] = gradient.Evaluate(static_cast<float>(i) / (kTextureHeight - 1));
    texture->SetPixels(pixelsColors);
    texture->Apply();
    image->setTexture(texture.get());
}

void SwapOverlayPanel::StopSlide() {
    if (slideTweenCase) slideTweenCase->Kill();
    slideTweenCase.reset();
}

void SwapOverlayPanel::Clear() { StopSlide(); }

void SwapOverlayPanel::OnDestroy() {
    StopSlide();
    // The image was given a raw pointer to the texture this panel owns, so it is detached before
    // the panel's members are destroyed.
    if (image) image->setTexture(nullptr);
}

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Slide(center + engine::Vector2{0.0f, size.y}, center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Slide(center, center - engine::Vector2{0.0f, size.y}, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Slide(engine::Vector2 from, engine::Vector2 to, float duration, SimpleCallback onCompleted) {
    StopSlide();
    // Nothing can slide without an image, but the callback still runs, so a caller waiting for the
    // end is not left hanging.
    if (!image) {
        onCompleted.Invoke();
        return;
    }
    engine::RectTransform* rect = image->rectTransform();
    rect->setAnchoredPosition(from);
    slideTweenCase = RectTransformTweenCases::DOAnchoredPosition(rect, to, duration, 0.0f, true)
                         ->SetEasing(Ease::Type::Linear)
                         ->OnComplete(onCompleted);
}

void SwapOverlayPanel::SetState(bool state) {
    if (canvas) canvas->setEnabled(state);
}

void SwapOverlayPanel::SetLoadingState(bool state) {
    if (loadingObject) loadingObject->SetActive(state);
}

}  // namespace Veltrane
