/*
 * Computes and plays one throw. AnimationEnumerator asks ChooseTarget once for the landing point,
 * takes the drop's current position, scale and angles as the start, then moves, scales and turns
 * it frame by frame with three HandDrivenCase counters that run side by side. The asset is only
 * read, so several throws can share it, while each throw's progress lives in its own routine.
 */
#include "game/drops/DropAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Maths.h"
#include "engine/platform/Random.h"
#include "game/core/utils/Bezier.h"
#include "game/core/utils/CoreExtensions.h"
#include "game/drops/DropLanding.h"

namespace Veltrane {

namespace {

using engine::Vector3;

// A movement driven by hand: it waits out its delay, then advances its state
// by the frame's time until it reaches its end.
struct HandDrivenCase {
    float delay = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool completed = false;

    // The state after this frame's advance, 0..1.
    float Advance(float deltaTime) {
        // The frame that uses up the delay still returns 0 and its surplus is not carried over:
        // with a delay of 0.1 and frames of 0.06, two frames wait and the third sets elapsed to
        // 0.06.
        if (delay > 0.0f) {
            delay -= deltaTime;
            return 0.0f;
        }
        elapsed += deltaTime;
        // A duration of zero or less completes on the first step instead of being divided by.
        const float state = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        if (state >= 1.0f) completed = true;
        return state;
    }
};

}  // namespace

Vector3 DropAnimation::ChooseTarget(const Data& data) const {
    const Vector3 thrower = data.DropParentTransform ? data.DropParentTransform->position() : data.StartPosition;
    const Vector3 raise(0.0f, data.VerticalOffset, 0.0f);
    if (positionType == PositionType::OnPlace) return data.StartPosition + raise;
    if (positionType == PositionType::Random360) {
        const Vector3 end = DropLanding::Choose(thrower.y, [&] {
            return CoreExtensions::GetRandomPositionAroundObject(thrower, positionRange.Min(), positionRange.Max());
        });
        return end + raise;
    }

    const float side = inverseDirection ? 1.0f : -1.0f;
    Vector3 direction;
    if (positionType == PositionType::RandomAngle)
        direction = (data.HitPosition - data.StartPosition).normalized() * side;
    else if (positionType == PositionType::FromCenter)
        direction = (thrower - data.StartPosition).normalized();
    else
        direction = (data.DropParentTransform ? data.DropParentTransform->forward().normalized() : Vector3()) * side;
    if (direction.magnitude() < 1e-5f) direction = Vector3();

    const float radius = positionRange.Random();
    // The half turn points the throw against direction. FromCenter's direction runs towards the
    // thrower, so the drop flies away from it; with inverseDirection set, RandomAngle throws to
    // the side opposite HitPosition, and clearing the flag flips that. A zero direction gives
    // atan2(0, 0) = 0, hence a base angle of PI, towards negative x.
    const float baseAngle = std::atan2(direction.z, direction.x) + engine::Maths::PI;
    // Half to each side: 90 gives -45 to 45 degrees. The radius is drawn once, so further
    // candidates differ in angle only.
    const float spread = positionRandomAngle * 0.5f;
    const Vector3 end = DropLanding::Choose(thrower.y, [&] {
        const float angle = baseAngle + engine::Random::Range(-spread, spread) * engine::Maths::Deg2Rad;
        return Vector3(data.StartPosition.x + std::cos(angle) * radius, thrower.y,
                       data.StartPosition.z + std::sin(angle) * radius);
    });
    return end + raise;
}

engine::Routine DropAnimation::AnimationEnumerator(Data data, std::function<void()> onAnimationFinished) const {
    // Assets are data that outlive every throw.
    const DropAnimation& settings = *this;
    const Vector3 target = settings.ChooseTarget(data);
    engine::Transform* drop = data.DropTransform.get();
    const Vector3 start = drop->position();
    const Vector3 startScale = drop->localScale();
    const Vector3 startAngles = drop->eulerAngles();
    const Vector3 control = start +
        Vector3(settings.bezierUpOffset.Random(), settings.bezierRightOffset.Random(),
                settings.bezierForwardOffset.Random());

    HandDrivenCase movement{settings.movementDelay, settings.movementDuration};
    HandDrivenCase scale{0.0f, settings.scaleDuration};
    HandDrivenCase rotation{0.0f, settings.rotationDuration};
    // An unused part counts as completed from the start, so the loop doesn't wait for it.
    scale.completed = !settings.useScale;
    rotation.completed = !settings.useRotation;

    while (!(movement.completed && scale.completed && rotation.completed)) {
        // The loop works through the raw pointer, so the reference is tested after each wait; a
        // drop destroyed mid-throw ends the routine without the finish callback.
        if (!data.DropTransform) co_return;
        const float deltaTime = engine::Time::deltaTime();
        if (!movement.completed) {
            // Read before Advance lowers the delay: while movement waits, the position is left
            // untouched, though scale and rotation already run.
            const bool waiting = movement.delay > 0.0f;
            const float state = movement.Advance(deltaTime);
            if (!waiting) {
                switch (settings.movementType) {
                case MovementType::Default:
                    drop->setPosition(Vector3::Lerp(start, target, Ease::Interpolate(state, settings.movementEasing)));
                    break;
                case MovementType::Bezier:
                    drop->setPosition(Bezier::EvaluateQuadratic(start, control, target,
                                                                Ease::Interpolate(state, settings.movementEasing)));
                    break;
                case MovementType::Curves:
                    // Each curve adds an offset to the straight path, and movementEasing plays no
                    // part; a curve that isn't 0 at state 1 leaves the drop that far from target.
                    drop->setPosition(Vector3::Lerp(start, target, state) +
                                      Vector3(settings.movementCurveX.Evaluate(state),
                                              settings.movementCurveY.Evaluate(state),
                                              settings.movementCurveZ.Evaluate(state)));
                    break;
                }
            }
        }
        if (!scale.completed) drop->setLocalScale(startScale * settings.scaleCurve.Evaluate(scale.Advance(deltaTime)));
        if (!rotation.completed) {
            const float state = Ease::Interpolate(rotation.Advance(deltaTime), settings.rotationEasing);
            drop->setEulerAngles(Vector3::LerpUnclamped(startAngles, startAngles + settings.rotationAngle, state));
        }
        co_await engine::Wait::NextFrame();
    }
    if (onAnimationFinished) onAnimationFinished();
}

}  // namespace Veltrane
