/*
 * Creates the root object of a world scene with its navigation surface and world component, then
 * lets element builders hang their objects under it. The root, the surface and the world component
 * are made once in the constructor and shared by the other methods, which either add children or
 * fill in fields of the world component. Finish closes the sequence by registering what has been
 * placed.
 */
#include "content/worlds/WorldBuilder.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "game/world/SubworldBehavior.h"

namespace content {

WorldBuilder::WorldBuilder(engine::Scene& scene, const std::string& rootName) {
    rootObject = engine::GameObject::Create(rootName, &scene);
    // Only tagged geometry is walkable: the colliders of trees and rocks are
    // no floor to walk on.
    surface = rootObject->AddComponent<engine::NavMeshSurface>();
    surface->useColliders = false;
    // The player drops down ledges it walks against; these settings leave the
    // ground below within reach of its look one unit ahead.
    surface->buildSettings = engine::NavMeshBuildSettings::ForLedgeDrops();
    root = rootObject->AddComponent<Veltrane::WorldBehavior>();
    root->navMeshSurface = surface;
}

// Searches the root's direct children by name, so repeated calls with one name return the same
// object. The root's other children are searched too: a group called "Spawn Point" would get the
// spawn point object once that exists.
engine::GameObject& WorldBuilder::Group(const std::string& name) {
    engine::Transform* parent = rootObject->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child->name() == name) return *child;
    }
    return *engine::GameObject::Create(name, parent);
}

void WorldBuilder::SetSpawnPoint(engine::Vector3 position) {
    engine::GameObject* point = engine::GameObject::Create("Spawn Point", rootObject->transform());
    point->transform()->setPosition(position);
    root->spawnPoint = point->transform();
}

void WorldBuilder::SetRestZone(engine::Vector3 centre, engine::Vector2 halfExtents) {
    engine::GameObject* zone = engine::GameObject::Create("Helpers Rest Zone", rootObject->transform());
    zone->transform()->setPosition(centre);
    root->helpersRestZone = zone->transform();
    root->helpersRestZoneSize = halfExtents;
}

engine::GameObject* WorldBuilder::Walkable(engine::GameObject& parent, const std::string& name,
                                           engine::Vector3 centreOnTop, engine::Vector2 size, int area) const {
    engine::GameObject* slab = engine::GameObject::Create(name, parent.transform());
    // The object's position is the slab's centre, so it sits half a thickness below the wanted
    // top. With a thickness of 1 and a top at height 0, the centre lies at -0.5.
    slab->transform()->setPosition(centreOnTop - engine::Vector3{0.0f, kSlabThickness * 0.5f, 0.0f});
    auto* tag = slab->AddComponent<engine::NavMeshSourceTag>();
    tag->size = {size.x, kSlabThickness, size.y};
    // Ground slabs get no modifier; only another area, such as water or shore, needs one.
    if (area != kGroundArea) slab->AddComponent<engine::NavMeshModifier>()->SetArea(area);
    return slab;
}

void WorldBuilder::Finish() {
    // Goes through every root object of the scene, so a sub-world is found even when it doesn't
    // stand under this world's root. Each one registers its own elements and exits before the
    // world collects the sub-worlds.
    for (engine::GameObject* object : rootObject->scene()->GetRootGameObjects())
        for (Veltrane::SubworldBehavior* subworld : object->GetComponentsInChildren<Veltrane::SubworldBehavior>()) {
            subworld->RegisterElements();
            subworld->CollectExits();
        }
    root->SubworldHandler().CollectSubworlds(*root);
    root->RegisterElements();
}

}  // namespace content
