#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/rewards/Reward.h"

namespace Veltrane {

// The rewards on one object, granted together.
class RewardsHolder : public engine::Component {
public:
    engine::Event<>& RewardReceived() { return rewardReceived; }
    const std::vector<engine::Ref<Reward>>& Rewards() const { return rewards; }

    // Takes every reward on the object, in component order, and prepares each.
    void InitialiseComponents();
    void ApplyRewards();

protected:
    // Some reward is no longer to be offered (a skin already owned, say).
    bool AnyRewardDisabled() const;

private:
    engine::Event<> rewardReceived;
    std::vector<engine::Ref<Reward>> rewards;
};

}  // namespace Veltrane
