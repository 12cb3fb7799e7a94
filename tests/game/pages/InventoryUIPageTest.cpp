// The inventory page: its rows and what each sale brings, a sale while the
// amount is moving, and selling everything, with or without the ad.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/game/pages/PagesFixture.h"

using namespace Veltrane;

namespace {

// Prices are checked through kWoodPrice and kStonePrice. The literal texts below fix them at 2
// coins a wood and 3 a stone, since 1 wood reads "2" and 2 stone read "6".
class InventoryUIPageTest : public PagesFixture {
protected:
    // Each call loads the game again and puts coins back to 0, so a test can open twice and count
    // its income from nothing. The amounts go in before the page is shown, because the rows are
    // built from them at that moment.
    void Open(std::int32_t wood, std::int32_t stone) {
        LoadGameAndWorld();
        CurrenciesController::Set(CurrencyType::Coins, 0);
        CurrenciesController::Set(CurrencyType::Wood, wood);
        CurrenciesController::Set(CurrencyType::Stone, stone);
        UIController::ShowPage<InventoryUIPage>();
    }

    // Looked up afresh on each call: after a row is sold out, the same index can name another
    // resource. at() throws when the row is missing.
    static InventoryUIItem& Row(std::size_t index) { return *Inventory().Items().at(index); }
    static std::int32_t Coins() { return CurrenciesController::Get(CurrencyType::Coins); }
    static bool EmptyShown() { return Inventory().emptyInventoryPanel->activeSelf(); }
};

// The count runs in a line from 1 to the amount and is then rounded. Half of 4 is 1 + 0.5 * 3 =
// 2.5, which goes to 2; half of 6 is 3.5, which goes to 4. Slider values outside 0 to 1 count as
// the nearer end, and the result is never under 1, even for the lowest integer.
TEST_F(InventoryUIPageTest, TheSliderPicksACountOutOfTheAmountWithHalvesToEven) {
    struct Case {
        float value;
        std::int32_t amount;
        std::int32_t count;
    };
    for (const Case& c :
         {Case{1.0f, 1, 1}, Case{0.0f, 1, 1}, Case{0.5f, 4, 2}, Case{0.5f, 6, 4}, Case{0.0f, 9, 1}, Case{1.0f, 9, 9},
          Case{2.0f, 9, 9}, Case{-1.0f, 9, 1}, Case{1.0f, 2147483647, 2147483647}, Case{0.0f, -2147483647 - 1, 1}})
        EXPECT_EQ(InventoryUIItem::CountFor(c.value, c.amount), c.count) << c.value << " of " << c.amount;
}

// A saved amount can be as large as a count can hold: its price stops there too.
TEST_F(InventoryUIPageTest, TheLargestAmountIsPricedAndSoldWithoutOverflow) {
    // With no wood held there is no wood row, so stone is row 0.
    Open(0, 2147483647);
    EXPECT_EQ(Row(0).currencyCount->text(), "2147483647/2147483647");
    // Three coins apiece would pass the largest 32-bit integer, so the price stops at that
    // integer.
    EXPECT_EQ(Row(0).MoneyCount(), 2147483647);
    Row(0).OnSellButtonClicked();
    EXPECT_EQ(Coins(), 2147483647);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 0);
}

TEST_F(InventoryUIPageTest, OneRowPerHeldResourceEachStartingAtTheWholeAmount) {
    Open(1, 4);
    ASSERT_EQ(Inventory().Items().size(), 2u);
    EXPECT_EQ(Row(0).CurrencyType(), CurrencyType::Wood);
    EXPECT_EQ(Row(0).currencyCount->text(), "1/1");
    EXPECT_EQ(Row(0).moneyCount->text(), "2");
    EXPECT_TRUE(Row(0).IsSelected());
    EXPECT_EQ(Row(1).currencyCount->text(), "4/4");
    EXPECT_EQ(Row(1).MoneyCount(), 4 * kStonePrice);
    EXPECT_FALSE(EmptyShown());

    Row(1).countSlider->setValue(0.5f);
    EXPECT_EQ(Row(1).currencyCount->text(), "2/4");
    EXPECT_EQ(Row(1).moneyCount->text(), "6");
}

TEST_F(InventoryUIPageTest, SellingAllOfAResourceRemovesItsRowAndTheLastLeavesTheEmptyPanel) {
    Open(3, 4);
    // The slider's low end still picks one piece, so this press sells a single stone.
    Row(1).countSlider->setValue(0.0f);
    Row(1).OnSellButtonClicked();
    EXPECT_EQ(Coins(), kStonePrice);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 3);
    EXPECT_EQ(Inventory().Items().size(), 2u) << "some stone is left";
    // The slider stays at its low end after the sale, hence 1 of the 3 left.
    EXPECT_EQ(Row(1).currencyCount->text(), "1/3");

    Row(0).OnSellButtonClicked();
    EXPECT_EQ(Coins(), kStonePrice + 3 * kWoodPrice);
    ASSERT_EQ(Inventory().Items().size(), 1u);
    EXPECT_TRUE(Row(0).IsSelected()) << "the selection moves to the row left";
    EXPECT_FALSE(EmptyShown());
    // Row 0 is now the stone row with its slider still low; it must go to the top for one press to
    // sell all 3.
    Row(0).countSlider->setValue(1.0f);
    Row(0).OnSellButtonClicked();
    EXPECT_TRUE(Inventory().Items().empty());
    EXPECT_TRUE(EmptyShown());
    EXPECT_FALSE(Inventory().sellAllButton->gameObject()->activeSelf());
}

// The row was drawn for 10 wood; 6 fly off to a storage before the press.
TEST_F(InventoryUIPageTest, ASaleDuringATransferSellsOnlyWhatIsHeld) {
    Open(10, 0);
    InventoryUIItem& row = Row(0);
    ASSERT_EQ(row.CurrencyCount(), 10);
    CurrenciesController::Substract(CurrencyType::Wood, 6);
    // The row still counts 10, but only 4 are held: 4 are taken and 4 are paid for.
    row.OnSellButtonClicked();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0) << "never below 0";
    EXPECT_EQ(Coins(), 4 * kWoodPrice);
    EXPECT_TRUE(Inventory().Items().empty());
    EXPECT_TRUE(EmptyShown());

    Open(5, 0);
    // Kept by reference, because the press takes the row off the page and the checks below still
    // need it.
    InventoryUIItem& gone = Row(0);
    CurrenciesController::Set(CurrencyType::Wood, 0);
    gone.OnSellButtonClicked();
    EXPECT_EQ(Coins(), 0) << "nothing held, nothing paid";
    EXPECT_FALSE(gone.gameObject()->activeSelf());
    EXPECT_TRUE(EmptyShown());
}

TEST_F(InventoryUIPageTest, SellAllPaysEveryRowAndTheAdButtonTriplesItWithoutAnAd) {
    Open(3, 2);
    Inventory().OnSellAllButtonClicked();
    EXPECT_EQ(Coins(), 3 * kWoodPrice + 2 * kStonePrice);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 0);
    EXPECT_TRUE(EmptyShown());

    UIController::HidePage<InventoryUIPage>();
    // Gives the page time to finish closing before the game is loaded again.
    RunSeconds(0.35f);
    Open(3, 2);
    Inventory().OnSellAllAdButtonClicked();
    // The plain sale brings 3 * 2 + 2 * 3 = 12 coins, the ad button 36.
    EXPECT_EQ(Coins(), 3 * (3 * kWoodPrice + 2 * kStonePrice));
    EXPECT_TRUE(EmptyShown());
    EXPECT_GE(LogIndex("Monetization module is missing!"), 0);
}

TEST_F(InventoryUIPageTest, ClosingReturnsTheRowsAndTheNextOpeningRebuildsThem) {
    Open(3, 0);
    // Holds on to the row after the page's list is emptied, so that the next opening can be
    // compared with it.
    engine::Ref<InventoryUIItem> first = &Row(0);
    UIController::HidePage<InventoryUIPage>();
    RunSeconds(0.35f);
    EXPECT_FALSE(Inventory().IsPageDisplayed());
    EXPECT_TRUE(Inventory().Items().empty());
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in the pool";
    CurrenciesController::Add(CurrencyType::Wood, 2);
    UIController::ShowPage<InventoryUIPage>();
    ASSERT_EQ(Inventory().Items().size(), 1u);
    EXPECT_EQ(&Row(0), first.get()) << "the pooled row is used again";
    // 3 wood plus the 2 added while the page was closed: a reused row takes the current amount,
    // not its old one.
    EXPECT_EQ(Row(0).currencyCount->text(), "5/5");
}

}  // namespace
