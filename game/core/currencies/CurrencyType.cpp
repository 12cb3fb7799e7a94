/*
 * Maps a currency type to its name through a switch and to its number through a cast.
 */
#include "game/core/currencies/CurrencyType.h"

#include "engine/text/NumberText.h"

namespace Veltrane {

std::string ToString(CurrencyType type) {
    // There is no default case, so a compiler can warn when a newly declared kind lacks its name.
    switch (type) {
    case CurrencyType::Coins:
        return "Coins";
    case CurrencyType::Wood:
        return "Wood";
    case CurrencyType::Stone:
        return "Stone";
    case CurrencyType::Fiber:
        return "Fiber";
    case CurrencyType::Planks:
        return "Planks";
    case CurrencyType::Bricks:
        return "Bricks";
    case CurrencyType::Rope:
        return "Rope";
    case CurrencyType::Berries:
        return "Berries";
    case CurrencyType::Coconut:
        return "Coconut";
    case CurrencyType::Pumpkin:
        return "Pumpkin";
    case CurrencyType::Fish:
        return "Fish";
    case CurrencyType::Jam:
        return "Jam";
    case CurrencyType::BigJam:
        return "BigJam";
    case CurrencyType::CookedFish:
        return "CookedFish";
    case CurrencyType::Soup:
        return "Soup";
    case CurrencyType::Scissors:
        return "Scissors";
    }
    // Reached only by a value no case covers: 7 gives "7".
    return engine::NumberText::ToString(ToInt(type));
}

// Gives the declared value, not the position in kAllCurrencyTypes: Planks is 50 although it stands
// fifth there.
std::int32_t ToInt(CurrencyType type) { return static_cast<std::int32_t>(type); }

}  // namespace Veltrane
