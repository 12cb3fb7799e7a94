#pragma once

#include <string>

#include "game/core/rewards/Reward.h"

namespace Veltrane {

class PlayerSkinData;

// Grants a skin and puts it on. With `disableIfSkinIsUnlocked` the offer
// goes away once the skin is unlocked, by this reward or any other way.
class PlayerSkinReward : public Reward {
public:
    std::string skinID;
    bool disableIfSkinIsUnlocked = false;

    void ApplyReward() override;
    bool CheckDisableState() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkinUnlocked(PlayerSkinData* skin);
};

}  // namespace Veltrane
