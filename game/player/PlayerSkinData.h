#pragma once

#include <string>
#include <utility>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/player/PlayerSkinSave.h"

namespace Veltrane {

// One skin of the list: its model template, its id and its record.
class PlayerSkinData {
public:
    PlayerSkinData() = default;
    PlayerSkinData(std::string skinId, engine::ObjectTemplate* model) : prefab(model), id(std::move(skinId)) {}

    // None wears the model the player template was built with.
    engine::Ref<engine::ObjectTemplate> prefab;
    std::string id;
    // Looked up when the skins start.
    SaveRecord<PlayerSkinSave> save;

    engine::ObjectTemplate* Prefab() const { return prefab.get(); }
    const std::string& ID() const { return id; }
    bool IsUnlocked() const {
        const PlayerSkinSave* record = save.get();
        return record != nullptr && record->IsUnlocked;
    }
    void MarkUnlocked() {
        if (PlayerSkinSave* record = save.get()) record->IsUnlocked = true;
    }
};

}  // namespace Veltrane
