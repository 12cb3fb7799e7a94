#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/curvature/CurveData.h"

namespace engine {
class Camera;
}

namespace Veltrane {

// The game scene's curved world: feeds the bend in force (the scene's own or
// a world's override) and the point it bends around to the shaders, and
// widens the main camera's culling volume so that bent geometry still draws.
class CurvatureManager : public engine::Component {
public:
    static constexpr const char* kForwardOffsetProperty = "_CurveForwardOffset";
    static constexpr const char* kForwardPowerProperty = "_CurveForwardPower";
    static constexpr const char* kSideOffsetProperty = "_CurveSideOffset";
    static constexpr const char* kSidePowerProperty = "_CurveSidePower";
    static constexpr const char* kPlayerPositionProperty = "_PlayerPosition";

    // Set on the component (scene data).
    bool isCurvatureEnabled = true;
    Veltrane::CurveData data;

    // None while no game scene with a manager has woken.
    static CurvatureManager* Instance() { return instance.get(); }

    // A point the world bends around instead of the player (a preview); it
    // outlives the scene's manager.
    static bool TempTargetEnabled() { return tempTargetEnabled; }
    static engine::Transform* TempTarget() { return tempTarget.get(); }
    static void EnableTempTarget(engine::Transform* target);
    static void DisableTempTarget();

    // The bend in force: the scene's own or an override.
    const Veltrane::CurveData& CurveData() const { return curveData; }

    void SetCurveOverride(const Veltrane::CurveData& overrideData);
    void RemoveCurveOverride();
    void SetCurveValues();
    void CalculateCameraCullingMatrix();

    // Forgets the process-wide state (tests).
    static void Reset();

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void SetCurveGlobals(float forwardOffset, float forwardPower, float sideOffset, float sidePower);

    static engine::Ref<CurvatureManager> instance;
    static bool tempTargetEnabled;
    static engine::Ref<engine::Transform> tempTarget;
    Veltrane::CurveData curveData;
};

}  // namespace Veltrane
