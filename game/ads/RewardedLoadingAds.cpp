/*
 * Runs a loading bar that ends in a request for a rewarded video. Two paths lead there: the
 * per-frame fill, and rewardshowstart, which asks at once when a hub is present and the cached
 * reward value is 1. Both then set `once` and switch the object off, so one showing makes at most
 * one request.
 */
#include "game/ads/RewardedLoadingAds.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideoAdz.h"

engine::Ref<RewardedLoadingAds> RewardedLoadingAds::ins;

namespace {

bool Reachable() { return engine::Application::internetReachability() != engine::InternetReachability::NotReachable; }

}  // namespace

void RewardedLoadingAds::OnEnable() {
    ins = this;
    // The bar fills in game time, so a time scale of 0 would hold it still.
    engine::Time::setTimeScale(1);
    mediation = engine().FindObjectOfType<AdsManager>();
    bar_.slider = SliderBar;
    bar_.text = loadingTxt;
}

void RewardedLoadingAds::setvalue(int value) {
    engine::Preferences::SetInt(kRewardKey, value);
    // Kept for later runs as it is set, like the other ad preferences.
    engine::Preferences::Save();
    updatepref();
}

void RewardedLoadingAds::updatepref() { chkreward = engine::Preferences::GetInt(kRewardKey, 0); }

void RewardedLoadingAds::OnLateFrame() {
    if (chkreward != 1 || once) return;
    bar_.Grow(engine::Time::deltaTime(), Loading_Time);
    if (!bar_.full()) return;
    // Without a hub or internet the bar still finishes and closes, just without a request.
    if (mediation && Reachable()) AskForReward();
    // Stays set when the object is enabled again; only rewardshowstart clears it and lets the bar
    // refill.
    once = true;
    gameObject()->SetActive(false);
    bar_.Clear();
    Loading_Time = kDefaultLoadingTime;
}

void RewardedLoadingAds::rewardshowstart() {
    if (!Reachable()) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Log::Info("ENTER??");
    once = false;
    if (!mediation) return;
    engine::Log::Info(std::to_string(chkreward));
    if (chkreward != 1) return;
    AskForReward();
    once = true;
    gameObject()->SetActive(false);
}

void RewardedLoadingAds::AskForReward() {
    // The rewarded component may be missing or gone: then there is nobody to ask.
    if (RewardedVideoAdz* rewarded = RewardedVideoAdz::ins.get()) rewarded->GameReward();
}

void RewardedLoadingAds::ResetStatics() { ins.reset(); }

namespace {

const engine::ResetHook kResetHook{"RewardedLoadingAds", &RewardedLoadingAds::ResetStatics};

}  // namespace
