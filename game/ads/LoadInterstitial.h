#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager;

// Sits beside the hub on its object and takes it from there; does nothing else.
class LoadInterstitial : public engine::Component {
public:
    engine::Ref<AdsManager> mediation;

protected:
    void OnWake() override;
};
