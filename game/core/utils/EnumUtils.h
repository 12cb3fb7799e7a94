#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/Random.h"

namespace Veltrane {

// One named value of an enumeration.
template <class T>
struct EnumEntry {
    T value;
    std::string_view name;
};

// C++ enumerations carry no names, so an enumeration that is listed, parsed
// or picked at random declares its table next to itself, in its own
// namespace, where argument-dependent lookup finds it:
//
//   enum class SoundKind { Music = 0, Effects = 1 };
//   constexpr std::array<EnumEntry<SoundKind>, 2> EnumEntries(SoundKind) {
//       return {{{SoundKind::Music, "Music"}, {SoundKind::Effects, "Effects"}}};
//   }
template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T value) {
    {EnumEntries(value)};
};

// All the values of an enumeration.
class EnumUtils {
public:
    template <ReflectedEnum T>
    static constexpr auto Entries() {
        return EnumEntries(T{});
    }

    // The values, sorted by their numeric values.
    template <ReflectedEnum T>
    static std::vector<T> GetEnumArray() {
        std::vector<T> values;
        for (const auto& entry : Entries<T>()) values.push_back(entry.value);
        std::stable_sort(values.begin(), values.end(), [](T a, T b) { return Underlying(a) < Underlying(b); });
        return values;
    }

    template <ReflectedEnum T>
    static T GetDefaultEnum() {
        const std::vector<T> values = GetEnumArray<T>();
        return values.empty() ? T{} : values.front();
    }

    template <ReflectedEnum T>
    static T GetRandomEnum() {
        const std::vector<T> values = GetEnumArray<T>();
        if (values.empty()) return T{};
        return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    // True for one of the named values.
    template <ReflectedEnum T>
    static bool IsEnumValid(T enumObject) {
        for (const auto& entry : Entries<T>())
            if (entry.value == enumObject) return true;
        return false;
    }

    template <ReflectedEnum T>
    static constexpr auto Underlying(T value) {
        return static_cast<std::underlying_type_t<T>>(value);
    }

    // The name of a value; empty for an unnamed one.
    template <ReflectedEnum T>
    static std::string_view GetName(T value) {
        for (const auto& entry : Entries<T>())
            if (entry.value == value) return entry.name;
        return {};
    }
};

}  // namespace Veltrane
