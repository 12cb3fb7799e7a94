/*
 * Keeps a tool's unlocked flag in a save record found by its kind of work. Initialise has to bind
 * the record first: without one, IsUnlocked answers false, and Lock and Unlock store nothing.
 */
#include "game/tools/UnlockableTool.h"

#include "engine/text/Format.h"

namespace Veltrane {

std::string UnlockableTool::SaveKey(InteractionAnimationType type) {
    return engine::Format(kSaveKeyFormat, std::string(Veltrane::ToString(type)));
}

// The key depends on toolType alone, so customName can change without losing the flag.
void UnlockableTool::Initialise() { save = SaveRecord<UnlockableToolSave>(SaveKey(toolType)); }

void UnlockableTool::Unlock() {
    if (UnlockableToolSave* record = save.get()) record->IsUnlocked = true;
    // Raised on each call, even for a tool already unlocked, so listeners must cope with repeats.
    if (ToolUnlocked.IsSet()) ToolUnlocked.Invoke();
}

void UnlockableTool::Lock() {
    if (UnlockableToolSave* record = save.get()) record->IsUnlocked = false;
}

bool UnlockableTool::IsUnlocked() const {
    const UnlockableToolSave* record = save.get();
    return record != nullptr && record->IsUnlocked;
}

std::string UnlockableTool::GetToolName() const {
    return customName.empty() ? std::string(Veltrane::ToString(toolType)) : customName;
}

std::string UnlockableTool::ToString() const {
    const UnlockableToolSave* record = save.get();
    if (record == nullptr) return "?";
    return engine::Format("{0} ({1}) - IsUnlocked:{2}", std::string(Veltrane::ToString(toolType)), GetToolName(),
                          record->IsUnlocked ? std::string("True") : std::string("False"));
}

}  // namespace Veltrane
