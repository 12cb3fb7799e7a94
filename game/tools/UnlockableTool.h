#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/tools/InteractionAnimationType.h"
#include "game/tools/UnlockableToolSave.h"

namespace Veltrane {

// A tool the player must earn before it can do one kind of work, with its
// saved flag. Unlocking does not mark the save as changed: the next save that
// is marked anyway writes the flag.
class UnlockableTool {
public:
    static constexpr const char* kSaveKeyFormat = "unlockableTool_{0}";

    InteractionAnimationType toolType = InteractionAnimationType::Default;
    std::string customName;
    engine::Ref<engine::Sprite> icon;
    SaveRecord<UnlockableToolSave> save;
    SimpleCallback ToolUnlocked;

    // Binds the record of the tool's key.
    void Initialise();
    void Unlock();
    void Lock();
    // False while there is no record.
    bool IsUnlocked() const;
    std::string GetToolName() const;
    std::string ToString() const;

    // "unlockableTool_Clearing": the kind's name, never its number.
    static std::string SaveKey(InteractionAnimationType type);
};

}  // namespace Veltrane
