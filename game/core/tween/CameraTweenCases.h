/*
 * Animates a camera's orthographic size or field of view. Each property has a small accessor type
 * that AccessorTweenCase turns into a tween case, and the static calls start those cases and
 * return them.
 */
#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of a camera's lens.
class CameraTweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    // resultValue is in the camera's own orthographicSize units, as the accessor stores it without
    // conversion.
    static CasePtr DOSize(engine::Camera* tweenObject, float resultValue, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    static CasePtr DOFieldOfView(engine::Camera* tweenObject, float resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

    struct SizeAccess {
        static float Get(const engine::Camera& c) { return c.orthographicSize; }
        static void Set(engine::Camera& c, float v) { c.orthographicSize = v; }
    };
    // A separate type is needed because both cases animate a float on a Camera; the accessor is
    // all that tells CameraFOV from CameraSize.
    struct FieldOfViewAccess {
        static float Get(const engine::Camera& c) { return c.fieldOfView; }
        static void Set(engine::Camera& c, float v) { c.fieldOfView = v; }
    };

    using CameraSize = AccessorTweenCase<engine::Camera, float, SizeAccess>;
    using CameraFOV = AccessorTweenCase<engine::Camera, float, FieldOfViewAccess>;
};

}  // namespace Veltrane
