#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/ui/IOverlayPanel.h"

namespace Veltrane {

// The plain full-screen fade used when the scene brings no overlay panel: a
// stretched black image "Overlay Image" on the given canvas.
class DummyOverlayPanel : public IOverlayPanel {
public:
    static constexpr const char* kImageObjectName = "Overlay Image";

    explicit DummyOverlayPanel(engine::Canvas* canvas) : canvas(canvas) {}

    void Initialise() override;
    // Also destroys the image object.
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override;
    // There is no loading indicator.
    void SetLoadingState(bool) override {}

    engine::Image* Image() const { return image.get(); }
    engine::Canvas* Canvas() const { return canvas.get(); }

private:
    void FadeTo(float alpha, float duration, SimpleCallback onCompleted);
    void StopFade();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> image;
    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Veltrane
