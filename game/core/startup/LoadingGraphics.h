#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class CanvasScaler;
class Image;
class Text;
}  // namespace engine

namespace Veltrane {

// The loading screen: shows the loading messages and fades itself out, then
// goes away, once loading has finished.
class LoadingGraphics : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.6f;
    // Screens wider than a 9:16 phone are treated as tablets.
    static constexpr float kTabletAspect = 0.5625f;

    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::Camera> loadingCamera;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoading(float state, const std::string& message);
    void OnLoadingFinished();

    engine::Subscription loadingSubscription_;
    engine::Subscription finishedSubscription_;
};

}  // namespace Veltrane
