#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager;

// On a screen: the primary network's medium rectangle shows while the screen
// is open (when `IsShowMedium`) and is hidden when it closes.
class ShowMediumRectangle : public engine::Component {
public:
    engine::Ref<AdsManager> mediation;
    bool IsShowMedium = false;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};
