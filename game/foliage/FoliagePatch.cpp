#include "game/foliage/FoliagePatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Shader.h"
#include "game/foliage/FoliageController.h"

namespace Veltrane {

// After the frame's updates, so the positions the controller published this
// frame are the ones read, as a shader would at drawing time.
void FoliagePatch::OnLateFrame() {
    const float previous = bend;
    bend = ReadBend();
    if (previous == 0.0f && bend > 0.0f)
        engine::Log::Info("[Foliage]: " + gameObject()->name() + " bends away");
    else if (previous > 0.0f && bend == 0.0f)
        engine::Log::Info("[Foliage]: " + gameObject()->name() + " stands up again");
}

float FoliagePatch::ReadBend() const {
    if (!(bendRadius > 0.0f)) return 0.0f;
    // The count covers the array: entries beyond it are left from earlier.
    const int count = engine::Shader::GetGlobalInt(FoliageController::kPositionsCountProperty);
    const std::vector<engine::Vector4>& positions =
        engine::Shader::GetGlobalVectorArray(FoliageController::kPositionsProperty);
    const engine::Vector3 centre = transform()->position();
    float strongest = 0.0f;
    for (int i = 0; i < std::min(count, static_cast<int>(positions.size())); ++i) {
        const engine::Vector4& agent = positions[static_cast<size_t>(i)];
        const float dx = agent.x - centre.x;
        const float dz = agent.z - centre.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        strongest = std::max(strongest, 1.0f - distance / bendRadius);
    }
    return strongest;
}

}  // namespace Veltrane
