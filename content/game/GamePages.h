#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Veltrane {
class UIGame;
}

namespace content {

// The in-game page's currency strip, inventory counter and buttons, and the
// pause and inventory pages beside it on the main canvas. Positions are from
// the centre of the 1080 x 1920 screen.
class GamePages {
public:
    static constexpr engine::Vector2 kPauseButtonPosition{440.0f, 880.0f};
    // The pause page stops the game, so it lies over the kept ad buttons
    // (which would set it running) and under the ad break.
    static constexpr int kPausePageSortingOrder = 850;
    static constexpr engine::Vector2 kInventoryButtonPosition{-440.0f, 600.0f};
    static constexpr engine::Vector2 kPauseCloseButtonPosition{250.0f, 350.0f};
    // The pause entries, top down, each kPauseItemHeight high.
    static constexpr engine::Vector2 kPauseFirstItemPosition{0.0f, 150.0f};
    static constexpr float kPauseItemHeight = 150.0f;
    static constexpr engine::Vector2 kInventoryCloseButtonPosition{350.0f, 450.0f};
    static constexpr engine::Vector2 kInventoryRowsPosition{0.0f, 300.0f};
    // On a row, from its centre.
    static constexpr engine::Vector2 kSellButtonOffset{250.0f, 0.0f};
    static constexpr engine::Vector2 kSellAllButtonPosition{0.0f, -500.0f};
    static constexpr engine::Vector2 kSellAllAdButtonPosition{0.0f, -650.0f};

    static void AddHeadsUpWidgets(Veltrane::UIGame& page);
    static void AddPausePage(engine::GameObject& mainCanvas);
    static void AddInventoryPage(engine::GameObject& mainCanvas);
};

}  // namespace content
