/*
 * Checks how many pieces an amount may become and that a split loses nothing. Pieces caps a count,
 * while Split divides an amount by a rate under the same cap and must still add up to the amount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "game/core/utils/PieceBudget.h"

namespace {

using Veltrane::PieceBudget;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(PieceBudgetTest, PiecesAreTheAmountUpToTheLimit) {
    EXPECT_EQ(PieceBudget::Pieces(7), 7);
    EXPECT_EQ(PieceBudget::Pieces(0), 0);
    EXPECT_EQ(PieceBudget::Pieces(-3), 0);
    EXPECT_EQ(PieceBudget::Pieces(kMax), PieceBudget::kMaxPiecesPerEffect);
    // The second argument replaces the default limit, and the 64-bit amount must not be narrowed
    // before it is compared.
    EXPECT_EQ(PieceBudget::Pieces(std::numeric_limits<std::int64_t>::max(), 8), 8);
}

// However large the amount, the pieces stay few and still add up to it.
TEST(PieceBudgetTest, ASplitKeepsTheWholeAmountInAtMostTheBudgetOfPieces) {
    const struct {
        std::int32_t amount;
        int rate;
        size_t pieces;
    } cases[] = {
        {7, 2, 3}, {kMax, 1, 50}, {kMax, kMax, 1}, {1000, 3, 50}, {100, 2, 50}, {-5, 1, 1}, {0, 1, 1},
    };
    // 7 at 2 gives three pieces, while 1000 at 3 would need over 300 and stops at 50. Zero and
    // negative amounts still give one piece, which carries the amount itself.
    for (const auto& c : cases) {
        const std::vector<std::int32_t> pieces = PieceBudget::Split(c.amount, c.rate);
        EXPECT_EQ(pieces.size(), c.pieces) << c.amount << " at " << c.rate;
        // The sum starts as a 64-bit zero, so adding up pieces of kMax cannot overflow.
        EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::int64_t{0}), c.amount)
            << c.amount << " at " << c.rate;
    }
}

}  // namespace
