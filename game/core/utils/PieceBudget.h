#pragma once

#include <cstdint>
#include <vector>

namespace Veltrane {

// How many objects an effect may build for an amount. Amounts come from the
// save and the settings files, which can hold any number a record allows;
// the game's rules still count the whole amount, but the pieces that show it
// (wood flying into the fire, drops thrown from a source) are capped so that
// a damaged or edited number cannot ask for unbounded work.
class PieceBudget {
public:
    static constexpr int kMaxPiecesPerEffect = 50;

    // `amount` clamped to 0..limit.
    static int Pieces(std::int64_t amount, int limit = kMaxPiecesPerEffect) {
        if (amount <= 0 || limit <= 0) return 0;
        return amount < limit ? static_cast<int>(amount) : limit;
    }

    // `amount` in pieces of about `rate` each (at least one piece, rates
    // below 1 count as 1), at most kMaxPiecesPerEffect of them: equal shares,
    // the last one taking what the division leaves. The pieces add up to
    // `amount`.
    static std::vector<std::int32_t> Split(std::int32_t amount, int rate);
};

}  // namespace Veltrane
