#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/missions/Mission.h"

namespace Veltrane {

// The static driver of the loaded world's chain of missions. For now it takes
// a world's missions and knows whether the chain was started; the stages,
// rewards and screens join it later. A world without missions leaves it
// uninitialised, and starting the next mission then does nothing.
class MissionsController : public engine::Component {
public:
    static engine::Ref<MissionsController> instance;

    // With nothing (a world without a missions holder) it stays uninitialised.
    static void Initialise(const std::vector<engine::Ref<Mission>>* worldMissions);
    static void ActivateNextMission();
    // The first mission of the loaded chain with that id; none when there is
    // none or no chain is loaded.
    static Mission* GetMissionById(const std::string& id);
    static void Unload();

    static bool isInitialised() { return initialised; }
    static int MissionsCount() { return static_cast<int>(missions.size()); }
    static int ActivationCount() { return activationCount; }

    static void Reset();

protected:
    void OnWake() override;

private:
    static std::vector<engine::Ref<Mission>> missions;
    static bool initialised;
    static int activationCount;
};

}  // namespace Veltrane
