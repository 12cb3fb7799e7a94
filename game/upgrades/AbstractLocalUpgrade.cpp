/*
 * Reads and writes the stage index through the bound save record, or through a plain member while
 * there is none.
 */
#include "game/upgrades/AbstractLocalUpgrade.h"

#include <algorithm>

namespace Veltrane {

void AbstractLocalUpgrade::Init(const std::string& key) {
    // Repeating a key is harmless once bound; an unbound handle is looked up again even for the
    // same key.
    if (save.IsBound() && key == saveName) return;
    saveName = key;
    save = SaveRecord<SimpleIntSave>(key);
}

int AbstractLocalUpgrade::UpgradeIndex() const {
    const SimpleIntSave* record = save.get();
    // As a global upgrade's: at most one step outside the list.
    return std::clamp(record != nullptr ? record->Value() : unsavedIndex, -1, UpgradesCount());
}

void AbstractLocalUpgrade::SetUpgradeIndex(int index) {
    if (SimpleIntSave* record = save.get()) {
        record->SetValue(index);
        SaveController::MarkAsSaveIsRequired();
    } else {
        unsavedIndex = index;
    }
    if (OnUpgraded.IsSet()) OnUpgraded.Invoke();
}

}  // namespace Veltrane
