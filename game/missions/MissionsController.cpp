#include "game/missions/MissionsController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<MissionsController> MissionsController::instance;
std::vector<engine::Ref<Mission>> MissionsController::missions;
bool MissionsController::initialised = false;
int MissionsController::activationCount = 0;

void MissionsController::OnWake() { instance = this; }

void MissionsController::Initialise(const std::vector<engine::Ref<Mission>>* worldMissions) {
    if (worldMissions == nullptr) return;
    missions = *worldMissions;
    initialised = true;
    for (const auto& mission : missions)
        if (mission) mission->Initialise();
}

void MissionsController::ActivateNextMission() {
    if (!initialised) return;
    ++activationCount;
}

Mission* MissionsController::GetMissionById(const std::string& id) {
    if (!initialised) return nullptr;
    for (const auto& mission : missions)
        if (mission && mission->id == id) return mission.get();
    return nullptr;
}

void MissionsController::Unload() {
    missions.clear();
    initialised = false;
}

void MissionsController::Reset() {
    instance.reset();
    missions.clear();
    initialised = false;
    activationCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"MissionsController", &MissionsController::Reset};

}  // namespace

}  // namespace Veltrane
