/*
 * Collects the rewards on one object and prepares, grants or queries them as a group, skipping
 * references that no longer resolve.
 */
#include "game/core/rewards/RewardsHolder.h"

#include "engine/core/GameObject.h"

namespace Veltrane {

void RewardsHolder::InitialiseComponents() {
    // Makes a repeated call rebuild the list instead of doubling it.
    rewards.clear();
    for (Reward* reward : gameObject()->GetComponents<Reward>()) rewards.emplace_back(reward);
    for (const engine::Ref<Reward>& reward : rewards)
        if (Reward* live = reward.get()) live->Initialise();
}

void RewardsHolder::ApplyRewards() {
    // A reward may take its own object away while it is granted.
    const std::vector<engine::Ref<Reward>> granted = rewards;
    for (const engine::Ref<Reward>& reward : granted)
        if (Reward* live = reward.get()) live->ApplyReward();
    // Raised once after the whole group, even when there were no rewards.
    rewardReceived.Invoke();
}

bool RewardsHolder::AnyRewardDisabled() const {
    for (const engine::Ref<Reward>& reward : rewards)
        if (Reward* live = reward.get(); live != nullptr && live->CheckDisableState()) return true;
    return false;
}

}  // namespace Veltrane
