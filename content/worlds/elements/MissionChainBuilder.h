#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsHolder.h"
#include "game/tools/InteractionAnimationType.h"

namespace content {

// The world's chain of missions: a "Missions" object under the root whose
// children carry the missions, in the order they are added.
class MissionChainBuilder {
public:
    static constexpr const char* kObjectName = "Missions";

    explicit MissionChainBuilder(WorldBuilder& world);

    // The next mission of the chain, paying `amount` of `currency` when claimed.
    template <class T>
    T& Add(const std::string& id, const std::string& title, Veltrane::CurrencyType currency, int amount) {
        auto* mission = engine::GameObject::Create(id, holder->transform())->AddComponent<T>();
        Describe(*mission, id, title, currency, amount);
        return *mission;
    }

    // A target of its own for a mission, as a child of the chain's object.
    engine::Transform* Place(const std::string& name, engine::Vector3 position) const;
    // The mission's pointers lead there rather than to the kind's own target.
    static void GuideTo(Veltrane::Mission& mission, engine::Transform* target);
    // The reward is a tool, or has no effect of its own; either is claimed
    // by closing the reward pop-up, which says what was won.
    static void RewardTool(Veltrane::Mission& mission, Veltrane::InteractionAnimationType tool,
                           const std::string& text);
    static void RewardGeneric(Veltrane::Mission& mission, const std::string& text);

private:
    static void Describe(Veltrane::Mission& mission, const std::string& id, const std::string& title,
                         Veltrane::CurrencyType currency, int amount);

    Veltrane::MissionsHolder* holder = nullptr;
};

}  // namespace content
