#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/curvature/CurveData.h"

namespace Veltrane {

// The game scene's curved world: the scene's own bend, and the override a
// world or sub-world puts in force while the player is in it. For now it
// only keeps the bend in force; feeding it to the shaders joins it later.
class CurvatureManager : public engine::Component {
public:
    // Set on the component (scene data).
    bool isCurvatureEnabled = true;
    Veltrane::CurveData data;

    // None while no game scene with a manager has woken.
    static CurvatureManager* Instance() { return instance.get(); }

    // The bend in force: the scene's own or an override.
    const Veltrane::CurveData& CurveData() const { return curveData; }

    void SetCurveOverride(const Veltrane::CurveData& overrideData);
    void RemoveCurveOverride();

    // Forgets the process-wide state (tests).
    static void Reset();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static engine::Ref<CurvatureManager> instance;
    Veltrane::CurveData curveData;
};

}  // namespace Veltrane
