#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/ProgressBar.h"

class AdsManager;

// A progress bar that leads into a rewarded video: while the stored "Reward"
// is 1 it fills (about 1.1 s with the default loading time), asks the rewarded
// component for the video and switches its own object off.
class RewardedLoadingAds : public engine::Component {
public:
    static constexpr float kDefaultLoadingTime = 9.0f;
    static constexpr const char* kRewardKey = "Reward";

    // The last one enabled.
    static engine::Ref<RewardedLoadingAds> ins;

    engine::Ref<engine::Slider> SliderBar;
    engine::Ref<engine::Text> loadingTxt;
    float Loading_Time = kDefaultLoadingTime;
    engine::Ref<AdsManager> mediation;
    bool once = false;
    int chkreward = 0;

    // ---- Button handlers ----
    void rewardshowstart();
    void setvalue(int value);

    void updatepref();

    static void ResetStatics();

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    // Asks the rewarded component for its video; skipped when there is none.
    static void AskForReward();

    ProgressBar bar_;
};
