#pragma once

#include <cstdint>

namespace Veltrane {

// The groups of screen buttons a gamepad can press, as a set of flags.
enum class UIGamepadButtonTag : std::int32_t {
    None = 0,
    Game = 1,
    Inventory = 2,
    Upgrades = 4,
    Popup = 16,
    MainMenu = 32,
};

constexpr UIGamepadButtonTag operator|(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return static_cast<UIGamepadButtonTag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr UIGamepadButtonTag operator&(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return static_cast<UIGamepadButtonTag>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr UIGamepadButtonTag operator~(UIGamepadButtonTag a) {
    return static_cast<UIGamepadButtonTag>(~static_cast<std::int32_t>(a));
}

}  // namespace Veltrane
