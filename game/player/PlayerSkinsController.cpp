/*
 * Keeps the game's skins behind static calls: Initialise points them at the linked database's
 * list, ties a save record to each skin and makes sure one is selected. Until it has run, lookups
 * answer null and selecting or unlocking does nothing. Changes go to the records first, then ask
 * for a save, then tell the listeners. The statics outlive the component, so Reset has to drop
 * them.
 */
#include "game/player/PlayerSkinsController.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"

namespace Veltrane {

engine::Ref<PlayerSkinsController> PlayerSkinsController::instance;
// Borrowed from the database, not owned. The skin pointers handed out point into this vector, so
// resizing it would leave them dangling.
std::vector<PlayerSkinData>* PlayerSkinsController::availableSkins = nullptr;
SaveRecord<PlayerSkinGlobalSave> PlayerSkinsController::save;
PlayerSkinsController::SkinCallback PlayerSkinsController::SkinUnlocked;
PlayerSkinsController::SkinCallback PlayerSkinsController::SkinSelected;

void PlayerSkinsController::Initialise() {
    instance = this;
    isInitialised = true;
    // Cleared first, so an early return below leaves no list from a previous start.
    availableSkins = nullptr;
    // Without a skin there is nothing to select: the skins stay empty and
    // every lookup answers none.
    PlayerSkinsDatabase* skinsDatabase = database.get();
    if (skinsDatabase == nullptr) {
        engine::Log::Error(kNoDatabaseError);
        return;
    }
    if (skinsDatabase->skins.empty()) {
        engine::Log::Error(kNoSkinsError);
        return;
    }
    availableSkins = &skinsDatabase->skins;
    for (PlayerSkinData& skin : *availableSkins) skin.save = SaveRecord<PlayerSkinSave>(skin.id);
    save = SaveRecord<PlayerSkinGlobalSave>(kGlobalSaveKey);
    const PlayerSkinGlobalSave* global = save.get();
    // Covers only a missing or empty selection; an id the database does not hold is dealt with in
    // GetActiveSkin.
    if (global == nullptr || global->SelectedSkinID.empty()) ActivateDefaultSkin();
}

PlayerSkinData* PlayerSkinsController::GetActiveSkin() {
    if (!HasSkins()) return nullptr;
    if (const PlayerSkinGlobalSave* global = save.get()) {
        for (PlayerSkinData& skin : *availableSkins)
            if (skin.id == global->SelectedSkinID) return &skin;
    }
    // Reached when the stored id matches no skin, so this getter can itself change the selection
    // and ask for a save.
    return ActivateDefaultSkin();
}

// Unlocks and selects the first skin without raising SkinUnlocked or SkinSelected.
PlayerSkinData* PlayerSkinsController::ActivateDefaultSkin() {
    if (!HasSkins()) return nullptr;
    PlayerSkinData& first = availableSkins->front();
    first.MarkUnlocked();
    if (PlayerSkinGlobalSave* global = save.get()) global->SelectedSkinID = first.id;
    SaveController::MarkAsSaveIsRequired();
    return &first;
}

PlayerSkinData* PlayerSkinsController::GetSkinData(std::string_view id) {
    if (availableSkins == nullptr) return nullptr;
    for (PlayerSkinData& skin : *availableSkins)
        if (skin.id == id) return &skin;
    return nullptr;
}

void PlayerSkinsController::SelectSkin(std::string_view id) { SelectSkin(GetSkinData(id)); }

// A null or locked skin is ignored. Choosing the skin already worn still raises SkinSelected.
void PlayerSkinsController::SelectSkin(PlayerSkinData* skin) {
    if (skin == nullptr || !skin->IsUnlocked()) return;
    if (PlayerSkinGlobalSave* global = save.get()) global->SelectedSkinID = skin->id;
    SaveController::MarkAsSaveIsRequired();
    SkinSelected.Invoke(skin);
}

void PlayerSkinsController::UnlockSkin(std::string_view id, bool select) {
    PlayerSkinData* skin = GetSkinData(id);
    if (skin == nullptr) return;
    if (!skin->IsUnlocked()) {
        skin->MarkUnlocked();
        SaveController::MarkAsSaveIsRequired();
        SkinUnlocked.Invoke(skin);
    }
    // Runs for a skin that was already unlocked too; for a new one SkinUnlocked comes before
    // SkinSelected.
    if (select) SelectSkin(skin);
}

bool PlayerSkinsController::IsSkinUnlocked(std::string_view id) {
    const PlayerSkinData* skin = GetSkinData(id);
    return skin != nullptr && skin->IsUnlocked();
}

void PlayerSkinsController::Reset() {
    instance.reset();
    availableSkins = nullptr;
    save.reset();
    SkinUnlocked.Clear();
    SkinSelected.Clear();
}

namespace {

const engine::ResetHook kResetHook{"PlayerSkinsController", &PlayerSkinsController::Reset};

}  // namespace

}  // namespace Veltrane
