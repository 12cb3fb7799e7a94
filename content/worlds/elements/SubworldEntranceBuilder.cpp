/*
 * Makes two siblings in the entrance group, the door with its trigger and the point where the
 * player reappears, then links the entrance to that point and to the given sub-world.
 */
#include "content/worlds/elements/SubworldEntranceBuilder.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace content {

Veltrane::SubworldEntrance* SubworldEntranceBuilder::Build(WorldBuilder& world, const std::string& name,
                                                           Veltrane::SubworldBehavior& subworld,
                                                           engine::Vector3 position, engine::Vector3 exitPoint,
                                                           float exitYaw) {
    engine::GameObject& group = world.Group(kGroup);
    engine::GameObject* object = engine::GameObject::Create(name, group.transform());
    object->transform()->setPosition(position);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize(kTriggerSize);
    // The box stands on the position: with the size of 2 by 2 by 1 it reaches 1 to either side,
    // 0.5 to front and back, and from 0 to 2 in height. An exit point has to clear those
    // distances.
    trigger->setCenter({0.0f, kTriggerSize.y * 0.5f, 0.0f});

    // Not a child of the door, so moving or switching off the door object leaves this point as it
    // is.
    engine::GameObject* exit = engine::GameObject::Create(name + " Exit Point", group.transform());
    exit->transform()->setPosition(exitPoint);
    exit->transform()->setRotation(engine::Quaternion::Euler(0.0f, exitYaw, 0.0f));

    auto* entrance = object->AddComponent<Veltrane::SubworldEntrance>();
    entrance->subworldBehavior = &subworld;
    entrance->exitSpawnPoint = exit->transform();
    return entrance;
}

}  // namespace content
