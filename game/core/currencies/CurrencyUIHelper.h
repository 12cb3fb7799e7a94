#pragma once

#include <array>

#include "engine/math/Vector2.h"

namespace Veltrane {

// The sizes of the strip's currency panels: wider for longer texts.
class CurrencyUIHelper {
public:
    CurrencyUIHelper() = delete;

    static constexpr float PANEL_HEIGHT = 115.0f;
    // Indexed by the text's length minus one; six characters and more share
    // the last entry.
    static constexpr std::array<engine::Vector2, 6> PANEL_SIZES{{{200.0f, PANEL_HEIGHT},
                                                                 {215.0f, PANEL_HEIGHT},
                                                                 {240.0f, PANEL_HEIGHT},
                                                                 {268.0f, PANEL_HEIGHT},
                                                                 {285.0f, PANEL_HEIGHT},
                                                                 {300.0f, PANEL_HEIGHT}}};

    // The entry at the index, or the last one outside the table.
    static engine::Vector2 GetPanelSize(int index);
};

}  // namespace Veltrane
