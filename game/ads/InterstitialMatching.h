#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/ProgressBar.h"

class AdsManager;

// A progress bar that leads into an interstitial: it fills (0.4 s with the
// default loading time), asks the hub for the interstitial and switches its
// own object off. Without internet it switches off at once.
class InterstitialMatching : public engine::Component {
public:
    static constexpr float kDefaultLoadingTime = 25.0f;

    // The last one enabled.
    static engine::Ref<InterstitialMatching> ins;

    engine::Ref<engine::Slider> SliderBar;
    engine::Ref<engine::Text> loadingTxt;
    float Loading_Time = kDefaultLoadingTime;
    engine::Ref<AdsManager> mediation;
    bool once = false;

    static void ResetStatics();

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    ProgressBar bar_;
};
