/*
 * Creates the object that carries a world's missions and fills in the settings they share. The
 * constructor makes the holder and publishes it on the world's root. Missions and their target
 * points then become children of that holder.
 */
#include "content/worlds/elements/MissionChainBuilder.h"

#include "engine/core/Transform.h"

namespace content {

MissionChainBuilder::MissionChainBuilder(WorldBuilder& world) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName, world.Root().transform());
    holder = object->AddComponent<Veltrane::MissionsHolder>();
    world.Root().missionsHolder = holder;
}

void MissionChainBuilder::Describe(Veltrane::Mission& mission, const std::string& id, const std::string& title,
                                   Veltrane::CurrencyType currency, int amount) {
    mission.id = id;
    mission.title = title;
    mission.rewardType = Veltrane::MissionRewardType::Resources;
    mission.resourceReward = {currency, amount};
    // Every mission shows where to go; the camera preview would take the
    // controls away from the player, so the demo does without it.
    mission.showPositionPointer = true;
    mission.showGuidingArrow = true;
    mission.showGuidingLine = true;
}

// `position` is in world space, unaffected by where the holder stands.
engine::Transform* MissionChainBuilder::Place(const std::string& name, engine::Vector3 position) const {
    engine::GameObject* object = engine::GameObject::Create(name, holder->transform());
    object->transform()->setPosition(position);
    return object->transform();
}

// The flag and the transform are set as a pair, so a mission never has the custom target switched
// on without one being assigned; a transform from Place will do.
void MissionChainBuilder::GuideTo(Veltrane::Mission& mission, engine::Transform* target) {
    mission.useCustomTargetPosition = true;
    mission.customTargetPosition = target;
}

}  // namespace content
