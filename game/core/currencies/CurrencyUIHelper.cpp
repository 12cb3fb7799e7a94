/*
 * Maps a text-length index to a panel size; -1, as for empty text, gives the 300-wide entry.
 */
#include "game/core/currencies/CurrencyUIHelper.h"

namespace Veltrane {

engine::Vector2 CurrencyUIHelper::GetPanelSize(int index) {
    if (index < 0 || index >= static_cast<int>(PANEL_SIZES.size())) return PANEL_SIZES.back();
    return PANEL_SIZES[static_cast<std::size_t>(index)];
}

}  // namespace Veltrane
