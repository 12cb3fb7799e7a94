/*
 * Unlocks a skin as a reward and hides the offer when that skin becomes unlocked while the object
 * is enabled.
 */
#include "game/player/PlayerSkinReward.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerSkinsController.h"

namespace Veltrane {

void PlayerSkinReward::ApplyReward() { PlayerSkinsController::UnlockSkin(skinID, true); }

bool PlayerSkinReward::CheckDisableState() {
    return disableIfSkinIsUnlocked && PlayerSkinsController::IsSkinUnlocked(skinID);
}

void PlayerSkinReward::OnEnable() {
    PlayerSkinsController::SkinUnlocked.Add(this, [this](PlayerSkinData* skin) { OnSkinUnlocked(skin); });
}

// The callback captures this object, so it is removed by owner here and added again on the next
// enable.
void PlayerSkinReward::OnDisable() { PlayerSkinsController::SkinUnlocked.RemoveOwner(this); }

void PlayerSkinReward::OnSkinUnlocked(PlayerSkinData* skin) {
    if (skin == nullptr || skin->id != skinID || !disableIfSkinIsUnlocked) return;
    gameObject()->SetActive(false);
}

}  // namespace Veltrane
