#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/world/WorldBehavior.h"

namespace content {

// What a world scene is made of: the root with its WorldBehavior, the
// navigation surface over the world's walkable geometry, a spawn point, and
// one group under the root per kind of element. The element builders place
// their objects through it; Finish registers the world's elements and its
// sub-worlds (with theirs), as saving the scene in the editor would.
class WorldBuilder {
public:
    // Navigation areas: ground, water and shore (masks 1, 8 and 16).
    static constexpr int kGroundArea = 0;
    static constexpr int kWaterArea = 3;
    static constexpr int kShoreArea = 4;
    // Walkable geometry is a slab this thick under its top face.
    static constexpr float kSlabThickness = 1.0f;

    WorldBuilder(engine::Scene& scene, const std::string& rootName);

    Veltrane::WorldBehavior& Root() const { return *root; }
    engine::NavMeshSurface& Surface() const { return *surface; }
    // The child of the root that holds one kind of element, made on first use.
    engine::GameObject& Group(const std::string& name);

    void SetSpawnPoint(engine::Vector3 position);
    void SetRestZone(engine::Vector3 centre, engine::Vector2 halfExtents);

    // A slab of walkable geometry of the given area, its top face centred on
    // `centreOnTop`, as a child of `parent`.
    engine::GameObject* Walkable(engine::GameObject& parent, const std::string& name, engine::Vector3 centreOnTop,
                                 engine::Vector2 size, int area) const;

    void Finish();

private:
    engine::GameObject* rootObject = nullptr;
    Veltrane::WorldBehavior* root = nullptr;
    engine::NavMeshSurface* surface = nullptr;
};

}  // namespace content
