/*
 * Finishes at once if the helper is already open, and otherwise starts the mission and finishes it
 * from the helper's unlock event.
 */
#include "game/missions/HelperMission.h"

namespace Veltrane {

void HelperMission::Initialise() { MissionSave::Bind(save, *this); }

void HelperMission::Activate() {
    isDirty = true;
    if (!helperBehavior) {
        // Nothing to wait for: it starts and stays active.
        StartMission();
        return;
    }
    if (helperBehavior->IsOpened()) {
        FinishMission();
        return;
    }
    // Drops the subscription of an earlier Activate, so one unlock does not call FinishMission
    // twice.
    Unsubscribe();
    unlockedSubscription = helperBehavior->HelperUnlocked.Add(this, [this] { FinishMission(); });
    StartMission();
}

void HelperMission::Unsubscribe() {
    if (unlockedSubscription && helperBehavior) helperBehavior->HelperUnlocked.Remove(unlockedSubscription);
    // Cleared even when the helper is gone and there is nothing left to remove it from.
    unlockedSubscription = {};
}

void HelperMission::Deactivate() {
    Mission::Deactivate();
    Unsubscribe();
}

float HelperMission::GetProgress() const { return helperBehavior && helperBehavior->IsOpened() ? 1.0f : 0.0f; }

engine::Vector3 HelperMission::GetDefaultPreviewPosition() const {
    return helperBehavior ? helperBehavior->transform()->position() : engine::Vector3{};
}

}  // namespace Veltrane
