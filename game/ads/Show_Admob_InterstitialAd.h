#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager;

// A screen's interstitial button: asks the hub for the primary interstitial.
class Show_Admob_InterstitialAd : public engine::Component {
public:
    engine::Ref<AdsManager> mediation;
    bool IsInterstitalLoad = false;  // read by nothing
    bool Go = false;  // read by nothing

    void ShowInterStitial();

protected:
    void OnWake() override;
    void OnEnable() override;
};
