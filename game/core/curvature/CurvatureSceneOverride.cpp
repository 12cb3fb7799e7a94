#include "game/core/curvature/CurvatureSceneOverride.h"

namespace Veltrane {

void CurvatureSceneOverride::Apply() { isApplied = true; }

void CurvatureSceneOverride::Clear() { isApplied = false; }

}  // namespace Veltrane
