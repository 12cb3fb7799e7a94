#pragma once

#include <functional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/Ease.h"
#include "game/core/utils/DuoFloat.h"

namespace Veltrane {

// How a thrower throws its drops: where they land, along which path, and
// whether they scale or turn on the way.
class DropAnimation : public engine::Asset {
public:
    enum class PositionType : int { Random360 = 0, RandomAngle = 1, FromCenter = 2, OnPlace = 3, ObjectDirection = 4 };
    enum class MovementType : int { Default = 0, Bezier = 1, Curves = 2 };

    // One throw's inputs.
    struct Data {
        engine::Ref<engine::Transform> DropParentTransform;
        engine::Ref<engine::Transform> DropTransform;
        float VerticalOffset = 0.0f;
        engine::Vector3 StartPosition;
        engine::Vector3 HitPosition;
    };

    DropAnimation() = default;
    explicit DropAnimation(std::string name) : Asset(std::move(name)) {}

    PositionType positionType = PositionType::Random360;
    DuoFloat positionRange{1.0f, 1.2f};
    float positionRandomAngle = 90.0f;
    bool inverseDirection = true;

    MovementType movementType = MovementType::Default;
    float movementDuration = 0.2f;
    float movementDelay = 0.0f;
    Ease::Type movementEasing = Ease::Type::Linear;
    DuoFloat bezierUpOffset{0.0f, 1.0f};
    DuoFloat bezierRightOffset{0.0f, 0.0f};
    DuoFloat bezierForwardOffset{0.0f, 0.0f};
    engine::AnimationCurve movementCurveX = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    engine::AnimationCurve movementCurveY = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    engine::AnimationCurve movementCurveZ = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);

    bool useScale = false;
    float scaleDuration = 0.5f;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    bool useRotation = false;
    float rotationDuration = 0.5f;
    engine::Vector3 rotationAngle;
    Ease::Type rotationEasing = Ease::Type::Linear;

    // The throw, run as a routine of the drop; it ends one frame after its
    // last movement has completed and then calls onAnimationFinished.
    engine::Routine AnimationEnumerator(Data data, std::function<void()> onAnimationFinished) const;

    // Where the drop comes down (draws from the seeded generator).
    engine::Vector3 ChooseTarget(const Data& data) const;
};

}  // namespace Veltrane
