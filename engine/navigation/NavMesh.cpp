/*
 * Forwards navigation queries to the NavigationSystem of the current Engine and resolves area
 * names from a fixed table. Without a current engine, queries fail with their output cleared, cost
 * changes are dropped and the cost reads as 1. Name lookups need no engine.
 */
#include "engine/navigation/NavMesh.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The name views point at string literals, which live as long as the program.
struct NamedArea {
    std::string_view name;
    int area;
};

// The built-in areas and the game's water areas (masks 8 and 16).
constexpr std::array<NamedArea, 5> kAreas = {{
    {"Walkable", 0},
    {"Not Walkable", 1},
    {"Jump", 2},
    {"Water", 3},
    {"Shore", 4},
}};

// Looked up on each call and not cached, so no pointer outlives its engine.
NavigationSystem* System() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->GetSystem<NavigationSystem>() : nullptr;
}

}  // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavigationSystem* system = System();
    if (system == nullptr) {
        // Resets the output so that the caller cannot read an earlier hit.
        hit = NavMeshHit{};
        return false;
    }
    return system->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    NavigationSystem* system = System();
    if (system == nullptr) {
        path.ClearCorners();
        return false;
    }
    return system->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::HasPath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask) {
    NavMeshPath path;
    // A true result from CalculatePath is not enough: the status must also be Complete.
    return CalculatePath(sourcePosition, targetPosition, areaMask, path) &&
        path.status() == NavMeshPathStatus::Complete;
}

int NavMesh::GetAreaFromName(std::string_view name) {
    // The match is exact and case-sensitive.
    for (const NamedArea& a : kAreas)
        if (a.name == name) return a.area;
    Log::Warning("[Navigation]: no area is named \"" + std::string(name) + "\"");
    return -1;
}

int NavMesh::GetAreaMask(std::string_view name) {
    const int area = GetAreaFromName(name);
    // "Water" is area 3 and gives 8. An unknown name gives 0, which also avoids shifting by -1.
    return area < 0 ? 0 : 1 << area;
}

void NavMesh::SetAreaCost(int area, float cost) {
    if (NavigationSystem* system = System()) system->SetAreaCost(area, cost);
}

float NavMesh::GetAreaCost(int area) {
    NavigationSystem* system = System();
    return system != nullptr ? system->GetAreaCost(area) : 1.0f;
}

}  // namespace engine
