/*
 * Assembles a sub-world's object tree in the scene of the given world. The constructor makes the
 * root object with its navigation surface, behaviour and floor. The other methods then hang a
 * spawn point and exits under that same root, in whichever order they are called.
 */
#include "content/worlds/elements/SubworldBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace content {

SubworldBuilder::SubworldBuilder(WorldBuilder& world, const std::string& name, engine::Vector3 centreOnTop,
                                 engine::Vector2 floorSize) {
    rootObject = engine::GameObject::Create(name, world.Root().gameObject()->scene());
    rootObject->transform()->setPosition(centreOnTop);
    // Its own surface over its own floor: the world's surface collects only
    // the world root's children, so the interior joins the mesh only while
    // the sub-world is active.
    auto* surface = rootObject->AddComponent<engine::NavMeshSurface>();
    surface->useColliders = false;
    // Assigned once, so giving the world's surface other settings later does not change this one.
    surface->buildSettings = world.Surface().buildSettings;
    root = rootObject->AddComponent<Veltrane::SubworldBehavior>();

    engine::GameObject* floor = world.Walkable(*rootObject, "Floor", centreOnTop, floorSize, WorldBuilder::kGroundArea);
    floor->setLayer(ProjectLayers::kGround);
    // The floor's second dimension runs along z: a floorSize of (10, 6) gives a box 10 wide in x
    // and 6 deep in z.
    floor->AddComponent<engine::BoxCollider>()->setSize({floorSize.x, WorldBuilder::kSlabThickness, floorSize.y});
}

void SubworldBuilder::SetSpawnPoint(engine::Vector3 position, float yaw) {
    engine::GameObject* point = engine::GameObject::Create("Spawn Point", rootObject->transform());
    point->transform()->setPosition(position);
    point->transform()->setRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    // A further call adds another child object, and the behaviour then points at the newest.
    root->spawnPoint = point->transform();
}

Veltrane::SubworldExit* SubworldBuilder::AddExit(const std::string& name, engine::Vector3 position,
                                                 engine::Vector3 size, engine::Transform* ownExitPoint) {
    engine::GameObject* object = engine::GameObject::Create(name, rootObject->transform());
    object->transform()->setPosition(position);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize(size);
    // Raises the box by half its height so that it stands on the object's origin: a height of 2
    // spans 0 to 2, not -1 to 1.
    trigger->setCenter({0.0f, size.y * 0.5f, 0.0f});
    auto* exit = object->AddComponent<Veltrane::SubworldExit>();
    if (ownExitPoint != nullptr) {
        exit->overrideExitSpawnPoint = true;
        exit->exitSpawnPointTransform = ownExitPoint;
    }
    return exit;
}

}  // namespace content
