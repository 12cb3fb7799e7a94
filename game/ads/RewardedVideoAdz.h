#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager;

// Asks the hub for a rewarded video and gives the game's reward when the
// network grants it.
class RewardedVideoAdz : public engine::Component {
public:
    // The last one to wake.
    static engine::Ref<RewardedVideoAdz> ins;

    engine::Ref<AdsManager> mediation;

    void GameReward();
    void GiveGameReward();

    static void ResetStatics();

protected:
    void OnWake() override;
};
