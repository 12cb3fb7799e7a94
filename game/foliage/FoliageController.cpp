#include "game/foliage/FoliageController.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/render/Shader.h"

namespace Veltrane {

std::vector<engine::Ref<engine::Transform>> FoliageController::agents;
bool FoliageController::listChanged = false;

namespace {

// A dead reference compares equal to every other dead one, so entries are
// matched by the transform they were made from while it lives.
auto Holding(const engine::Transform* agent) {
    return [agent](const engine::Ref<engine::Transform>& entry) { return entry.get() == agent; };
}

}  // namespace

void FoliageController::RegisterFoliageAgent(engine::Transform* agent) {
    if (agent == nullptr || std::any_of(agents.begin(), agents.end(), Holding(agent))) return;
    if (static_cast<int>(agents.size()) >= kMaxAgents) return;
    agents.emplace_back(agent);
    listChanged = true;
}

void FoliageController::RemoveFoliageAgent(engine::Transform* agent) {
    if (agent == nullptr) return;
    auto found = std::find_if(agents.begin(), agents.end(), Holding(agent));
    if (found == agents.end()) return;
    agents.erase(found);
    listChanged = true;
}

void FoliageController::OnFrame() {
    DropDestroyedAgents();
    if (listChanged) {
        listChanged = false;
        PublishCount();
    }
    if (!agents.empty()) PublishPositions();
}

// An agent destroyed without leaving has no position to read any more; it
// leaves now, and the count is published again.
void FoliageController::DropDestroyedAgents() {
    const auto destroyed = std::remove_if(agents.begin(), agents.end(),
                                          [](const engine::Ref<engine::Transform>& entry) { return !entry; });
    if (destroyed == agents.end()) return;
    agents.erase(destroyed, agents.end());
    listChanged = true;
}

void FoliageController::PublishCount() {
    engine::Shader::SetGlobalInt(kPositionsCountProperty, static_cast<int>(agents.size()));
}

void FoliageController::PublishPositions() {
    std::vector<engine::Vector4> positions;
    positions.reserve(agents.size());
    for (const engine::Ref<engine::Transform>& agent : agents) positions.emplace_back(agent->position(), 0.0f);
    engine::Shader::SetGlobalVectorArray(kPositionsProperty, positions);
}

// The list stays: the next controller publishes it after its next change.
void FoliageController::OnDestroy() { engine::Shader::SetGlobalInt(kPositionsCountProperty, 0); }

void FoliageController::Reset() {
    agents.clear();
    listChanged = false;
}

namespace {

const engine::ResetHook kResetHook{"FoliageController", &FoliageController::Reset};

}  // namespace

}  // namespace Veltrane
