#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

class Mission;

// The mission panel in a corner of the in-game page. For now it shows itself
// when a chain starts and knows which mission it shows; its layouts, the
// "complete" card and the tap that claims join it later.
class MissionUIPanel : public engine::Component {
public:
    void Initialise();
    void ActivateMission(Mission* mission);
    void OnRewardClaimed();

    Mission* ActiveMission() const { return activeMission.get(); }
    int ClaimsShown() const { return claimsShown; }

protected:
    // Hidden until a chain starts.
    void OnWake() override;

private:
    engine::Ref<Mission> activeMission;
    int claimsShown = 0;
};

}  // namespace Veltrane
