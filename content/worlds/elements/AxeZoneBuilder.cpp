/*
 * Places a trigger sphere that carries an axe reward, under the group shared by such zones. The
 * material and pictures come from the one shared axe look, and the reward keeps pointers to them
 * instead of copies.
 */
#include "content/worlds/elements/AxeZoneBuilder.h"

#include "content/tools/AxeLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/flow/AxeChange.h"

namespace content {

engine::GameObject* AxeZoneBuilder::Build(WorldBuilder& world, engine::Vector3 position, float radius) {
    engine::GameObject* zone = engine::GameObject::Create("Axe Reward Zone", world.Group(kGroup).transform());
    zone->transform()->setPosition(position);
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    trigger->setIsTrigger(true);
    trigger->setRadius(radius);
    AxeLook& look = AxeLook::Get();
    auto* reward = zone->AddComponent<AxeChange>();
    reward->targetMaterial = &look.material;
    // Taken by reference because the address is stored; a copy would leave a dangling pointer.
    for (engine::Sprite& picture : look.pictures) reward->spriteArray.push_back(&picture);
    reward->spriteIndex = kPicture;
    return zone;
}

}  // namespace content
