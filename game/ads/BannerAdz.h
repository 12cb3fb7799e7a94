#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager;

// On a screen: the primary network's banners show while the screen is open.
class BannerAdz : public engine::Component {
public:
    engine::Ref<AdsManager> mediation;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};
