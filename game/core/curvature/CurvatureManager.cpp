#include "game/core/curvature/CurvatureManager.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<CurvatureManager> CurvatureManager::instance;

void CurvatureManager::OnWake() {
    instance = this;
    curveData = data;
}

void CurvatureManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CurvatureManager::SetCurveOverride(const Veltrane::CurveData& overrideData) { curveData = overrideData; }

void CurvatureManager::RemoveCurveOverride() { curveData = data; }

void CurvatureManager::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"CurvatureManager", &CurvatureManager::Reset, {}};

}  // namespace

}  // namespace Veltrane
