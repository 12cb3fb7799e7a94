#include "game/player/FirstAnimationEnabler.h"

#include "game/control/Control.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/core/tween/Tween.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

void FirstAnimationEnabler::OnFirstFrame() {
    SimpleBoolSave* played = SaveController::GetSaveObject<SimpleBoolSave>(kSavePrefix + id);
    if (played == nullptr || played->Value()) return;
    // Without a player there is nobody to wake; the flag stays unset so the
    // animation plays on a start that has one.
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    if (player == nullptr) return;
    Control::DisableMovementControl();
    if (PlayerGraphics* graphics = player->PlayerGraphics()) graphics->RunWakeUpAnimation();
    played->SetValue(true);
    SaveController::MarkAsSaveIsRequired();
    Tween::DelayedCall(kMovementLockSeconds, [] { Control::EnableMovementControl(); });
}

}  // namespace Veltrane
