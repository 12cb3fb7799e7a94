#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/platform/Random.h"

namespace Veltrane {

// The draw among weighted entries that digging uses for its templates and
// its spawn points. The draw r is a whole number with 0 <= r < total (0 when
// the total is 0) and the first entry whose running sum of weights reaches r
// is taken. So a draw of 0 takes the first entry whatever its weight, and,
// with equal weights of 1, the last entry is never taken: the game's spawn
// tables were tuned with this rule.
class WeightedChoice {
public:
    WeightedChoice() = delete;

    // The index taken for the draw `r`, or none when the walk ends first.
    template <class Seq, class WeightOf>
    static std::optional<std::size_t> PickIndexFor(const Seq& sequence, WeightOf&& weightOf, int r) {
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            sum += static_cast<std::uint32_t>(weightOf(sequence[i]));
            if (static_cast<int>(sum) >= r) return i;
        }
        return std::nullopt;
    }

    template <class Seq, class WeightOf>
    static int TotalWeight(const Seq& sequence, WeightOf&& weightOf) {
        std::uint32_t total = 0;
        for (const auto& element : sequence) total += static_cast<std::uint32_t>(weightOf(element));
        return static_cast<int>(total);
    }

    // Draws r from the shared generator.
    template <class Seq, class WeightOf>
    static std::optional<std::size_t> PickIndex(const Seq& sequence, WeightOf&& weightOf) {
        const int r = engine::Random::Range(0, TotalWeight(sequence, weightOf));
        return PickIndexFor(sequence, weightOf, r);
    }
};

}  // namespace Veltrane
