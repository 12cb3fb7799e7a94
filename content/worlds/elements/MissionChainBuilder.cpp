/*
 * Sets up a chain of missions under one holder object and fills in how each is described, paid and
 * pointed to. The constructor comes first, since both Add and Place hang their objects under the
 * holder it makes. Add runs Describe, which gives a mission a resource reward; RewardTool,
 * RewardGeneric and GuideTo then change the mission that Add returned.
 */
#include "content/worlds/elements/MissionChainBuilder.h"

#include "engine/core/Transform.h"

namespace content {

MissionChainBuilder::MissionChainBuilder(WorldBuilder& world) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName, world.Root().transform());
    holder = object->AddComponent<Veltrane::MissionsHolder>();
    // The root keeps the holder too, so the world can reach the chain without this builder.
    world.Root().missionsHolder = holder;
}

void MissionChainBuilder::Describe(Veltrane::Mission& mission, const std::string& id, const std::string& title,
                                   Veltrane::CurrencyType currency, int amount) {
    mission.id = id;
    mission.title = title;
    mission.rewardType = Veltrane::MissionRewardType::Resources;
    // Holds unless RewardTool or RewardGeneric later switches the reward type; they leave this
    // amount in place.
    mission.resourceReward = {currency, amount};
    // Every mission shows where to go. The camera preview takes the controls
    // away for a few seconds, so only a mission that asks for it shows one.
    mission.showPositionPointer = true;
    mission.showGuidingArrow = true;
    mission.showGuidingLine = true;
}

// The position is in the world, set after parenting, so the holder's own place does not shift it.
engine::Transform* MissionChainBuilder::Place(const std::string& name, engine::Vector3 position) const {
    engine::GameObject* object = engine::GameObject::Create(name, holder->transform());
    object->transform()->setPosition(position);
    return object->transform();
}

void MissionChainBuilder::RewardTool(Veltrane::Mission& mission, Veltrane::InteractionAnimationType tool,
                                     const std::string& text) {
    mission.rewardType = Veltrane::MissionRewardType::Tool;
    mission.toolsReward.interactionToUnlock = tool;
    mission.toolsReward.uiRewardInfo.mainText = text;
}

void MissionChainBuilder::RewardGeneric(Veltrane::Mission& mission, const std::string& text) {
    mission.rewardType = Veltrane::MissionRewardType::Generic;
    mission.genericReward.uiRewardInfo.mainText = text;
}

void MissionChainBuilder::GuideTo(Veltrane::Mission& mission, engine::Transform* target) {
    mission.useCustomTargetPosition = true;
    mission.customTargetPosition = target;
}

}  // namespace content
