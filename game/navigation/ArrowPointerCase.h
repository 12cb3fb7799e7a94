#pragma once

#include <memory>

#include "game/core/tween/Ease.h"
#include "game/navigation/BaseDirectionPointerCase.h"

namespace Veltrane {

// The guiding arrow around the player: it rides on the player and turns
// towards the target a little every frame; its graphics (the object's first
// child) pop out near the target and back in when the player leaves.
class ArrowPointerCase : public BaseDirectionPointerCase {
public:
    static constexpr float kRotationLerp = 0.075f;
    static constexpr float kAppearDuration = 0.4f;
    static constexpr float kZoneScaleDuration = 0.3f;
    static constexpr float kDisableDuration = 0.4f;

    ArrowPointerCase(engine::GameObject* pointerObject, engine::Transform* parentTransform,
                     engine::Vector3 targetPosition, engine::Transform* holder);

    void LateUpdate() override;
    void Disable() override;
    void Abandon() override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    engine::Transform* GraphicsTransform() const { return graphicsTransform.get(); }
    engine::Vector3 DefaultGraphicsScale() const { return defaultGraphicsScale; }

private:
    void ScaleGraphics(engine::Vector3 scale, float duration, Ease::Type easing);

    engine::Ref<engine::Transform> graphicsTransform;
    std::shared_ptr<TweenCase> scaleTweenCase;
    engine::Vector3 defaultGraphicsScale = engine::Vector3::one();
};

}  // namespace Veltrane
