#include "game/core/currencies/CurrencyUIHelper.h"

namespace Veltrane {

engine::Vector2 CurrencyUIHelper::GetPanelSize(int index) {
    if (index < 0 || index >= static_cast<int>(kPanelSizes.size())) return kPanelSizes.back();
    return kPanelSizes[static_cast<std::size_t>(index)];
}

}  // namespace Veltrane
