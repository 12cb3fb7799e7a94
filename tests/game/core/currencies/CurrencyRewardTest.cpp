/*
 * Checks what a currency reward does with its list of entries when no cloud is involved.
 * Initialise writes the icon and the amount text of each entry, and ApplyReward adds the amounts
 * to the controller's balances straight away. The fixture starts the controller before it creates
 * the reward, and each test fills the list before calling either method.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/rewards/CurrencyReward.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

using namespace Veltrane;

namespace {

class CurrencyRewardTest : public CurrenciesFixture {
protected:
    void SetUp() override {
        CurrenciesFixture::SetUp();
        database->currencies[0].icon = &coinsIcon;
        StartController();
        reward = engine::GameObject::Create("Reward")->AddComponent<CurrencyReward>();
    }

    // An entry with its own image and text under the reward.
    CurrencyReward::CurrencyData& AddEntry(CurrencyType type, std::int32_t amount) {
        CurrencyReward::CurrencyData entry;
        entry.currencyType = type;
        entry.amount = amount;
        entry.currencyImage = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
        entry.amountText = engine::GameObject::Create("Amount")->AddComponent<engine::Text>();
        reward->currencies.push_back(entry);
        // The reference points into the list and may dangle once another entry makes the list
        // grow, so finish with one entry before adding the next.
        return reward->currencies.back();
    }

    engine::Sprite coinsIcon{"Coins icon"};
    CurrencyReward* reward = nullptr;
};

TEST_F(CurrencyRewardTest, InitialiseShowsEachIconAndAmountText) {
    struct Case {
        std::int32_t amount;
        const char* format;
        bool formatTheNumber;
        const char* expected;
    };
    // With formatTheNumber the amount is shortened to thousands with one decimal before it goes
    // into the format: 1500 becomes 1.5K, then x1.5K, and 12345 becomes 12.3K.
    const Case cases[] = {
        {1500, "x{0}", false, "x1500"}, {1500, "x{0}", true, "x1.5K"},        {25, "", false, "25"},
        {12345, "", true, "12.3K"},     {7, "+{0} coins", false, "+7 coins"},
    };
    for (const Case& c : cases) {
        CurrencyReward::CurrencyData& entry = AddEntry(CurrencyType::Coins, c.amount);
        entry.textFormating = c.format;
        entry.formatTheNumber = c.formatTheNumber;
    }
    CurrencyReward::CurrencyData bare;  // neither image nor text
    bare.currencyType = CurrencyType::Wood;
    // Added last so that the indexes of the cases still match those of the entries. Initialise has
    // to skip its null image and text.
    reward->currencies.push_back(bare);

    reward->Initialise();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(reward->currencies[i].amountText->text(), cases[i].expected) << "entry " << i;
        EXPECT_EQ(reward->currencies[i].currencyImage->sprite(), &coinsIcon);
    }
    EXPECT_FALSE(reward->CheckDisableState());
}

TEST_F(CurrencyRewardTest, WithoutACloudEveryEntryIsAddedInOrder) {
    // The callback runs for each addition, so the two Stone entries must show up separately and
    // around Coins. Merging them would still give 5 + 3 + 2 = 10 but would fail the order check.
    std::vector<CurrencyType> order;
    const auto subscription = CurrenciesController::SubscribeGlobalCallback(
        [&order](Currency& currency, std::int32_t) { order.push_back(currency.CurrencyType()); });
    AddEntry(CurrencyType::Stone, 3);
    AddEntry(CurrencyType::Coins, 50);
    AddEntry(CurrencyType::Stone, 2);

    reward->ApplyReward();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 10);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 150);
    EXPECT_EQ(order, (std::vector<CurrencyType>{CurrencyType::Stone, CurrencyType::Coins, CurrencyType::Stone}));
    // The callback holds a reference to the local list, so it must be removed before the test
    // returns.
    CurrenciesController::UnsubscribeGlobalCallback(subscription);
}

}  // namespace
