/*
 * Turns an amount into a short list of whole shares that still sums to it.
 */
#include "game/core/utils/PieceBudget.h"

#include <algorithm>

namespace Veltrane {

std::vector<std::int32_t> PieceBudget::Split(std::int32_t amount, int rate) {
    const std::int32_t wanted = amount / std::max(rate, 1);
    const std::int32_t pieces = std::clamp<std::int32_t>(wanted, 1, kMaxPiecesPerEffect);
    // pieces is at least 1, so the division is defined; 7 at rate 2 gives 2, 2, 3.
    const std::int32_t per = amount / pieces;
    std::vector<std::int32_t> out(static_cast<std::size_t>(pieces), per);
    out.back() = amount - per * (pieces - 1);
    return out;
}

}  // namespace Veltrane
