/*
 * Converts between key values and their names. KeyName indexes a table by enum value, while
 * ParseKey searches the same table for a match, after a shortcut for single digits and before a
 * short list of aliases. Both rely on the table and the Key enum having the same order.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// A key inserted in the enum needs its name at the same position here, or the names after it no
// longer match.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "None",    "A",         "B",         "C",          "D",        "E",         "F",       "G",
    "H",       "I",         "J",         "K",          "L",        "M",         "N",       "O",
    "P",       "Q",         "R",         "S",          "T",        "U",         "V",       "W",
    "X",       "Y",         "Z",         "Digit0",     "Digit1",   "Digit2",    "Digit3",  "Digit4",
    "Digit5",  "Digit6",    "Digit7",    "Digit8",     "Digit9",   "Space",     "Enter",   "Escape",
    "Tab",     "Backspace", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "F1",       "F2",        "F3",      "F4",
    "F5",      "F6",        "F7",        "F8",         "F9",       "F10",       "F11",     "F12",
};

struct Alias {
    std::string_view name;
    Key key;
};
constexpr Alias kAliases[] = {
    {"Up", Key::UpArrow},       {"Down", Key::DownArrow}, {"Left", Key::LeftArrow},
    {"Right", Key::RightArrow}, {"Return", Key::Enter},   {"Esc", Key::Escape},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative values other than EOF, which
    // a plain char can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    // Relies on Digit0 to Digit9 being consecutive: "7" gives Digit0 + 7, which is Digit7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    // Starts at 1 so that "None" is not accepted as a key.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (EqualsIgnoreCase(kNames[i], name)) return static_cast<Key>(i);
    for (const Alias& alias : kAliases)
        if (EqualsIgnoreCase(alias.name, name)) return alias.key;
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view("None");
}

}  // namespace engine
