#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Transform.h"

namespace Veltrane {

class ResourceGeneratorBuildingBehavior;

// A generator at work: a part of it turns, and two pieces of its resource
// leave one spot and split apart on their way to another, over and over
// while it produces.
class ResGeneratorSplitAnimation : public engine::Component {
public:
    static constexpr float kAnimationDuration = 1.0f;
    static constexpr float kIdleCheckInterval = 0.2f;
    static constexpr float kEndSpread = 0.3f;
    static constexpr float kControlSpread = 0.15f;

    // Set on the component.
    engine::Ref<ResourceGeneratorBuildingBehavior> generatorRef;
    engine::Ref<engine::Transform> rotationTransform;
    float rotationSpeed = 90.0f;
    engine::Ref<engine::Transform> resStartPosition;
    engine::Ref<engine::Transform> resControlPosition;
    engine::Ref<engine::Transform> resDisappearPosition;

    engine::Transform* FlyingResource1() const { return flyingResTransform1.get(); }
    engine::Transform* FlyingResource2() const { return flyingResTransform2.get(); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine AnimationRoutine();
    bool IsGeneratorAnimating() const;
    engine::Transform* TakeFlyingResource();
    void Fly(engine::Transform* flying, float zShift, float duration);

    engine::Ref<engine::Transform> flyingResTransform1;
    engine::Ref<engine::Transform> flyingResTransform2;
    engine::RoutineHandle animationRoutine;
};

}  // namespace Veltrane
