/*
 * Copies the asset's list of button icons into a map, from which icons are looked up by button.
 */
#include "game/control/GamepadData.h"

namespace Veltrane {

void GamepadData::Initialise() {
    // Clearing first drops entries from an earlier call; for a button listed twice the later icon
    // wins.
    iconsDictionary.clear();
    for (const ButtonData& entry : data) iconsDictionary[entry.button] = entry.icon;
}

engine::Sprite* GamepadData::GetButtonIcon(GamepadButtonType button) const {
    const auto found = iconsDictionary.find(button);
    return found != iconsDictionary.end() ? found->second.get() : nullptr;
}

}  // namespace Veltrane
