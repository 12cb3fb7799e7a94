/*
 * Ties saving to the application's life: a timed loop and the loss of focus both ask for an
 * unforced save, which does nothing unless one is marked as required.
 */
#include "game/core/save/SaveCallbackReceiver.h"

#include "engine/core/Wait.h"

namespace Veltrane {

void SaveController::SaveCallbackReceiver::StartAutoSave() {
    // A second start would double the saving rhythm.
    if (autoSaving_) return;
    autoSaving_ = true;
    StartRoutine(AutoSave());
}

engine::Routine SaveController::SaveCallbackReceiver::AutoSave() {
    for (;;) {
        // Waiting first puts the earliest auto-save one full delay after the start.
        co_await engine::Wait::Seconds(SaveController::kAutoSaveDelay);
        SaveController::Save(false);
    }
}

void SaveController::SaveCallbackReceiver::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) SaveController::Save(false);
}

void SaveController::SaveCallbackReceiver::OnDestroy() { SaveController::WaitForPendingWrites(); }

}  // namespace Veltrane
