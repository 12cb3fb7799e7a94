/*
 * Writes the bend and its centre to global shader values and gives the main camera a wider culling
 * matrix. OnWake copies the scene's data into curveData; an override replaces that copy and its
 * removal copies the scene's data back. OnFrame renews the culling matrix and the centre, which is
 * the temporary target when one is enabled and otherwise the player. The instance and the
 * temporary target are static, so Reset has to clear them separately from any component.
 */
#include "game/core/curvature/CurvatureManager.h"

#include <cmath>
#include <numbers>

#include "engine/core/ResetRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

engine::Ref<CurvatureManager> CurvatureManager::instance;
bool CurvatureManager::tempTargetEnabled = false;
engine::Ref<engine::Transform> CurvatureManager::tempTarget;

namespace {

// Takes degrees: 90 gives the tangent of 45 degrees, which is 1.
float HalfAngleTangent(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 180.0f * 0.5f); }

}  // namespace

void CurvatureManager::OnWake() {
    instance = this;
    // Both calls below read curveData, so the copy has to come first.
    curveData = data;
    SetCurveValues();
    CalculateCameraCullingMatrix();
}

void CurvatureManager::OnFrame() {
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    engine::Transform* target = tempTargetEnabled ? tempTarget.get() : nullptr;
    // The camera follows the player, so its culling volume moves with it.
    if (player != nullptr || tempTargetEnabled) CalculateCameraCullingMatrix();
    // The culling matrix above is renewed even with the curvature off; only the centre is skipped.
    if (!isCurvatureEnabled) return;
    engine::Vector3 centre;
    // With the temporary target enabled but its transform null, nothing is written and the last
    // centre stays; the player does not step in.
    if (target != nullptr)
        centre = target->position();
    else if (!tempTargetEnabled && player != nullptr)
        centre = player->transform()->position();
    else
        return;
    engine::Shader::SetGlobalVector(kPlayerPositionProperty, engine::Vector4(centre.x, centre.y, centre.z, 0.0f));
}

void CurvatureManager::OnDestroy() {
    // Other scenes render flat.
    SetCurveGlobals(0.0f, 0.0f, 0.0f, 0.0f);
    // Another manager may have taken the slot in its own OnWake, and its entry must survive this
    // one's end.
    if (instance.get() == this) instance.reset();
}

void CurvatureManager::SetCurveGlobals(float forwardOffset, float forwardPower, float sideOffset, float sidePower) {
    engine::Shader::SetGlobalFloat(kForwardOffsetProperty, forwardOffset);
    engine::Shader::SetGlobalFloat(kForwardPowerProperty, forwardPower);
    engine::Shader::SetGlobalFloat(kSideOffsetProperty, sideOffset);
    engine::Shader::SetGlobalFloat(kSidePowerProperty, sidePower);
}

void CurvatureManager::SetCurveValues() {
    if (!isCurvatureEnabled) {
        SetCurveGlobals(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    SetCurveGlobals(curveData.ForwardOffset(), curveData.ForwardPower(), curveData.SideOffset(), curveData.SidePower());
}

void CurvatureManager::CalculateCameraCullingMatrix() {
    engine::Camera* camera = engine::Camera::main();
    // The widening works on a perspective field of view, so an orthographic camera keeps its own
    // matrix.
    if (camera == nullptr || camera->orthographic) return;
    const float fieldOfView = camera->fieldOfView;
    const float widenedFieldOfView = fieldOfView * curveData.FovMultiplier();
    // Dividing by the widened tangent cancels the width that the larger angle would add, so the
    // width grows by AspectMultiplier alone. At 60 degrees, an aspect of 1.778 and multipliers of
    // 1.5 and 1.3, the angle becomes 90 and the aspect 1.778 * 0.577 * 1.3 / 1, about 1.33.
    const float aspect = camera->aspect() * HalfAngleTangent(fieldOfView) * curveData.AspectMultiplier() /
        HalfAngleTangent(widenedFieldOfView);
    camera->setCullingMatrix(
        engine::Matrix4x4::Perspective(widenedFieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane) *
        camera->transform()->worldToLocalMatrix());
}

void CurvatureManager::SetCurveOverride(const Veltrane::CurveData& overrideData) {
    // The shader values change at once; the culling multipliers count from the next
    // CalculateCameraCullingMatrix.
    curveData = overrideData;
    SetCurveValues();
}

void CurvatureManager::RemoveCurveOverride() {
    curveData = data;
    SetCurveValues();
}

void CurvatureManager::EnableTempTarget(engine::Transform* target) {
    tempTarget = target;
    tempTargetEnabled = true;
}

void CurvatureManager::DisableTempTarget() {
    tempTarget.reset();
    tempTargetEnabled = false;
}

void CurvatureManager::Reset() {
    instance.reset();
    DisableTempTarget();
}

namespace {

const engine::ResetHook kResetHook{"CurvatureManager", &CurvatureManager::Reset, {}};

}  // namespace

}  // namespace Veltrane
