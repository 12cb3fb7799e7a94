/*
 * Hands this world's bend to the current manager or takes it back; isApplied follows these calls
 * even when there is no manager.
 */
#include "game/core/curvature/CurvatureSceneOverride.h"

#include "game/core/curvature/CurvatureManager.h"

namespace Veltrane {

void CurvatureSceneOverride::Apply() {
    isApplied = true;
    if (CurvatureManager* manager = CurvatureManager::Instance()) manager->SetCurveOverride(data);
}

void CurvatureSceneOverride::Clear() {
    isApplied = false;
    if (CurvatureManager* manager = CurvatureManager::Instance()) manager->RemoveCurveOverride();
}

}  // namespace Veltrane
