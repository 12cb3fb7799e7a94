#pragma once

#include <array>

#include "engine/math/Vector2.h"

namespace Veltrane {

// The sizes of the strip's currency panels: wider for longer texts.
class CurrencyUIHelper {
public:
    CurrencyUIHelper() = delete;

    static constexpr float kPanelHeight = 115.0f;
    // Indexed by the text's length minus one; six characters and more share
    // the last entry.
    static constexpr std::array<engine::Vector2, 6> kPanelSizes{{{200.0f, kPanelHeight},
                                                                 {215.0f, kPanelHeight},
                                                                 {240.0f, kPanelHeight},
                                                                 {268.0f, kPanelHeight},
                                                                 {285.0f, kPanelHeight},
                                                                 {300.0f, kPanelHeight}}};

    // The entry at the index, or the last one outside the table.
    static engine::Vector2 GetPanelSize(int index);
};

}  // namespace Veltrane
