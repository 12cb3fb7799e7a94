/*
 * Polls the distance from player to target with a repeating operation while the mission is active.
 * The constructor registers the operation, Activate starts it, and arrival or Deactivate cancels
 * it. Arrival is written to the save record, from which the progress of an active mission and its
 * text are read.
 */
#include "game/missions/ReachLocationMission.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Veltrane {

void ReachLocationMission::Save::Fields(RecordFields& fields) {
    MissionSave::Fields(fields);
    fields.Field("Reached", Reached);
}

ReachLocationMission::ReachLocationMission() {
    RegisterOperation(kCheckOperation, [this] { CheckPlayerPosition(); });
}

void ReachLocationMission::Initialise() {
    Mission::Initialise();
    MissionSave::Bind(save, *this);
}

bool ReachLocationMission::Reached() const {
    const Save* record = save.get();
    return record != nullptr && record->Reached;
}

void ReachLocationMission::Activate() {
    Mission::Activate();
    isDirty = true;
    StartMission();
    engine::GameObject* playerObject = engine::GameObject::FindWithTag("Player");
    // The mission has already started here, so without a player it stays active but unchecked.
    if (playerObject == nullptr) {
        engine::Log::Error("ReachLocationMission: No player found! Make sure player is tagged as 'Player'.");
        return;
    }
    player = playerObject->transform();
    // Cancelled first, so that activating twice does not leave two checks running.
    CancelInvoke(kCheckOperation);
    InvokeRepeating(kCheckOperation, kFirstCheckDelay, kCheckInterval);
}

void ReachLocationMission::CheckPlayerPosition() {
    if (missionStage != Stage::Active || !player || !targetLocation) return;
    // The edge counts as inside: with a radius of 3, a distance of exactly 3 is enough.
    if (engine::Vector3::Distance(player->position(), targetLocation->position()) > radius) return;
    // Recorded before FinishMission, so progress text read during the finish already says reached.
    if (Save* record = save.get()) record->Reached = true;
    isDirty = true;
    FinishMission();
    CancelInvoke(kCheckOperation);
}

void ReachLocationMission::Deactivate() {
    Mission::Deactivate();
    CancelInvoke(kCheckOperation);
}

float ReachLocationMission::GetProgress() const {
    switch (missionStage) {
    case Stage::Finished:
    case Stage::Collected:
        return 1.0f;
    case Stage::Active:
        return Reached() ? 1.0f : 0.0f;
    case Stage::Uninitialised:
        break;
    }
    return 0.0f;
}

std::string ReachLocationMission::GetFormattedProgress() const { return Reached() ? "Reached!" : "Not Reached"; }

}  // namespace Veltrane
