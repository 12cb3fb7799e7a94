#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/player/PlayerSkinData.h"
#include "game/player/PlayerSkinGlobalSave.h"
#include "game/player/PlayerSkinsDatabase.h"

namespace Veltrane {

// The player's skins: which ones are unlocked and which one is worn, both
// kept in the save. A skin only ever goes from locked to unlocked; once the
// skins have started exactly one id is selected.
class PlayerSkinsController : public engine::Component {
public:
    static constexpr std::string_view kGlobalSaveKey = "playerSkins";
    static constexpr const char* kNoDatabaseError = "Skins database isn't linked to PlayerSkinsController";
    static constexpr const char* kNoSkinsError = "Add at least one skin to Skins Database!";

    using SkinCallback = engine::Event<PlayerSkinData*>;

    engine::Ref<PlayerSkinsDatabase> database;

    static engine::Ref<PlayerSkinsController> instance;
    static std::vector<PlayerSkinData>* availableSkins;
    static SaveRecord<PlayerSkinGlobalSave> save;
    static SkinCallback SkinUnlocked;
    static SkinCallback SkinSelected;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    // The skin worn now; none while the skins have not started or have none.
    static PlayerSkinData* GetActiveSkin();
    static PlayerSkinData* ActivateDefaultSkin();
    static PlayerSkinData* GetSkinData(std::string_view id);
    static void SelectSkin(std::string_view id);
    static void SelectSkin(PlayerSkinData* skin);
    static void UnlockSkin(std::string_view id, bool select);
    static bool IsSkinUnlocked(std::string_view id);

    static void Reset();

private:
    static bool HasSkins() { return availableSkins != nullptr && !availableSkins->empty(); }

    bool isInitialised = false;
};

}  // namespace Veltrane
