#include "content/worlds/elements/NightCreatureBuilder.h"

#include "engine/core/Transform.h"
#include "game/fire/Fireplace.h"

namespace content {

engine::GameObject* NightCreatureBuilder::Build(WorldBuilder& world, Fireplace& fire, engine::Vector3 den) {
    engine::GameObject* creature = engine::GameObject::Create("Night Creature", world.Group(kGroup).transform());
    creature->transform()->setPosition(den);
    creature->SetActive(false);
    fire.NightCreature = creature;
    return creature;
}

}  // namespace content
