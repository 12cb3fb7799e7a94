/*
 * Passes a request for a rewarded video to the hub found at wake-up, along with a callback that
 * leads to GiveGameReward. With no hub the request is dropped without a log line.
 */
#include "game/ads/RewardedVideoAdz.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/ads/AdsManager.h"

engine::Ref<RewardedVideoAdz> RewardedVideoAdz::ins;

void RewardedVideoAdz::OnWake() {
    ins = this;
    mediation = engine().FindObjectOfType<AdsManager>();
}

void RewardedVideoAdz::GameReward() {
    AdsManager* hub = mediation.get();
    if (hub == nullptr) return;
    engine::Log::Info("RewardedVideoAdz: asking for a rewarded video");
    // The callback may run after this component is gone, so it captures a Ref to test and not a
    // bare `this`.
    engine::Ref<RewardedVideoAdz> self(this);
    hub->ShowRewardedVideo([self] {
        if (RewardedVideoAdz* component = self.get()) component->GiveGameReward();
    });
}

void RewardedVideoAdz::GiveGameReward() { engine::Log::Warning("Reward Game"); }

void RewardedVideoAdz::ResetStatics() { ins.reset(); }

namespace {

const engine::ResetHook kResetHook{"RewardedVideoAdz", &RewardedVideoAdz::ResetStatics};

}  // namespace
