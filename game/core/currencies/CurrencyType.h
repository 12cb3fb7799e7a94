#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Veltrane {

// Every resource and every kind of money. The integer values are part of the
// save file ("currency:" + value) and of the display rules, so they never change.
enum class CurrencyType : std::int32_t {
    Coins = 0,
    Wood = 1,
    Stone = 2,
    Fiber = 3,
    Planks = 50,
    Bricks = 51,
    Rope = 52,
    Berries = 100,
    Coconut = 101,
    Pumpkin = 102,
    Fish = 103,
    Jam = 150,
    BigJam = 151,
    CookedFish = 152,
    Soup = 153,
    Scissors = 500,
};

// Every declared kind, in declaration order.
inline constexpr std::array<CurrencyType, 16> kAllCurrencyTypes = {
    CurrencyType::Coins,   CurrencyType::Wood,       CurrencyType::Stone, CurrencyType::Fiber,
    CurrencyType::Planks,  CurrencyType::Bricks,     CurrencyType::Rope,  CurrencyType::Berries,
    CurrencyType::Coconut, CurrencyType::Pumpkin,    CurrencyType::Fish,  CurrencyType::Jam,
    CurrencyType::BigJam,  CurrencyType::CookedFish, CurrencyType::Soup,  CurrencyType::Scissors,
};

// The kind's declared name ("Wood"): pool names, sprite tags and log lines use
// it. A value outside the declaration prints as its number, as enum text does.
std::string ToString(CurrencyType type);

// The decimal integer value ("1" for Wood).
std::int32_t ToInt(CurrencyType type);

}  // namespace Veltrane
