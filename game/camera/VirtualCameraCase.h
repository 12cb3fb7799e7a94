#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraType.h"

namespace Veltrane {

class TweenCase;

// One camera rig of the scene with its role, and the shake running on it.
struct VirtualCameraCase {
    CameraType cameraType = CameraType::Gameplay;
    engine::Ref<engine::Camera> virtualCamera;
    std::shared_ptr<TweenCase> shakeTweenCase;
};

}  // namespace Veltrane
