#pragma once

#include <array>
#include <memory>

#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/navigation/BaseDirectionPointerCase.h"

namespace Veltrane {

// The guiding line on the ground from the player towards the target. It
// rides on the player facing the target, and its line runs in the object's
// own space from the player to 2 units short of the target. It fades out
// near the target (its material's "_Alpha") and back in beyond.
class ArrowLinePointerCase : public BaseDirectionPointerCase {
public:
    static constexpr const char* kAlphaProperty = "_Alpha";
    static const int MATERIAL_ALPHA_HASH;
    static constexpr float kShownAlpha = 0.5f;
    static constexpr float kFadeDuration = 0.4f;
    static constexpr float kLineHeight = 0.2f;
    // The line stops this far short of the target.
    static constexpr float kTargetGap = 2.0f;

    ArrowLinePointerCase(engine::GameObject* pointerObject, engine::Transform* parentTransform,
                         engine::Vector3 targetPosition, engine::Transform* holder);

    void LateUpdate() override;
    void Disable() override;
    void Abandon() override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    engine::LineRenderer* LineRenderer() const { return arrowLineRenderer.get(); }
    float Alpha() const { return arrowPropertyBlock.GetFloat(MATERIAL_ALPHA_HASH); }
    const std::array<engine::Vector3, 2>& LinePositions() const { return linePositions; }

private:
    void FaceTarget();
    void SetAlpha(float alpha);
    // Fades from the current alpha; onFaded runs when it gets there.
    void FadeTo(float alpha, bool disableWhenDone);

    engine::Ref<engine::LineRenderer> arrowLineRenderer;
    engine::MaterialPropertyBlock arrowPropertyBlock;
    std::shared_ptr<TweenCase> fadeTweenCase;
    std::array<engine::Vector3, 2> linePositions{};
};

}  // namespace Veltrane
