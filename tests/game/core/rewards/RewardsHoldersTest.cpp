/*
 * Covers objects that hold rewards and grant them: a plain holder, one paid for in currency and
 * one that is free again after a wait. Each offer is built inactive, filled in, then activated;
 * waking initialises its rewards and either sets up its button or hides it. A click applies the
 * rewards and asks for a save, and the state is found again by the offer's id after a restart. The
 * order of events is read from a shared list of calls that the recording rewards write to.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/UICurrencyButton.h"
#include "game/core/rewards/CurrencyRewardsHolder.h"
#include "game/core/rewards/Reward.h"
#include "game/core/rewards/RewardsHolder.h"
#include "game/core/rewards/TimerRewardsHolder.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

namespace {

using Veltrane::CurrencyRewardsHolder;
using Veltrane::CurrencyType;
using Veltrane::TimerRewardsHolder;
using Veltrane::UICurrencyButton;

// One list shared by all rewards. It outlives a single test, so SetUp clears it, and tests clear
// it again before a part whose calls they compare from the start.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A reward that writes what is asked of it into Calls().
class RecordingReward : public Veltrane::Reward {
public:
    std::string name;
    // The answer given to CheckDisableState. It has to be set before the offer wakes, because the
    // offer decides then whether to hide.
    bool disabled = false;

    void Initialise() override { Calls().push_back(name + " initialised"); }
    void ApplyReward() override { Calls().push_back(name + " applied"); }
    bool CheckDisableState() override { return disabled; }
};

class RewardsHoldersTest : public CurrenciesFixture {
protected:
    void SetUp() override {
        CurrenciesFixture::SetUp();
        Calls().clear();
        StartController();
    }

    // An inactive offer object with one recording reward, woken by Activate.
    template <class Holder>
    Holder* MakeOffer(const std::string& id, bool rewardDisabled = false) {
        engine::GameObject* object = engine::GameObject::Create("Offer " + id);
        // Switched off before any component is added, so the holder does not wake with its fields
        // unset. The caller fills in the rest and then activates the object.
        object->SetActive(false);
        auto* reward = object->AddComponent<RecordingReward>();
        reward->name = id;
        reward->disabled = rewardDisabled;
        auto* holder = object->AddComponent<Holder>();
        // The id ties the offer to its saved record: a second offer made with the same id after a
        // restart finds the earlier purchase or wait.
        holder->rewardID = id;
        return holder;
    }

    UICurrencyButton* PriceButton() {
        engine::GameObject* object = engine::GameObject::Create("Price Button");
        auto* button = object->AddComponent<Veltrane::UICurrencyButton>();
        // The currency button needs an engine button linked to it; this is the one the tests
        // click.
        button->button = object->AddComponent<engine::Button>();
        return button;
    }
};

TEST_F(RewardsHoldersTest, AHolderTakesItsRewardsInComponentOrderAndGrantsThemBeforeItsEvent) {
    engine::GameObject* object = engine::GameObject::Create("Chest");
    auto* holder = object->AddComponent<Veltrane::RewardsHolder>();
    holder->RewardReceived().Add([] { Calls().push_back("received"); });
    holder->InitialiseComponents();
    holder->ApplyRewards();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"received"})) << "no rewards: only the event";

    Calls().clear();
    object->AddComponent<RecordingReward>()->name = "first";
    object->AddComponent<RecordingReward>()->name = "second";
    // Called again because the two rewards were added after the first call. The event handler from
    // before is still attached and runs once, after both rewards.
    holder->InitialiseComponents();
    holder->ApplyRewards();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"first initialised", "second initialised", "first applied", "second applied",
                                        "received"}));
}

TEST_F(RewardsHoldersTest, ACurrencyOfferIsPaidThroughItsButtonAndStaysBoughtAcrossARestart) {
    auto* holder = MakeOffer<CurrencyRewardsHolder>("hat");
    holder->currencyButton = PriceButton();
    holder->price = {CurrencyType::Coins, 30};
    holder->disableAfterPurchase = true;
    // The button, price and hiding flag must be in place by now, since waking passes the price to
    // the button.
    holder->gameObject()->SetActive(true);
    EXPECT_EQ(holder->currencyButton->CurrentPrice(), 30);

    ASSERT_TRUE(holder->currencyButton->button->Click());
    // The price of 30 has been taken from a starting balance of 100.
    EXPECT_EQ(Veltrane::CurrenciesController::Get(CurrencyType::Coins), 70);
    // The reward is initialised once on waking and applied once by the click.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hat initialised", "hat applied"}));
    EXPECT_TRUE(holder->IsPurchased());
    EXPECT_FALSE(holder->gameObject()->activeSelf()) << "taken off the screen once bought";
    EXPECT_TRUE(Veltrane::SaveController::IsSaveRequired());

    SaveAndRestart();
    StartController();
    Calls().clear();
    // Uses the same id but sets no price. That it counts as purchased comes from the saved record,
    // and it hides on waking without a click.
    auto* again = MakeOffer<CurrencyRewardsHolder>("hat");
    again->currencyButton = PriceButton();
    again->disableAfterPurchase = true;
    again->gameObject()->SetActive(true);
    EXPECT_TRUE(again->IsPurchased());
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(RewardsHoldersTest, AnOfferWhoseRewardIsNoLongerOfferedHidesAtOnce) {
    // The true makes the reward report itself as disabled. The offer then hides even though it was
    // never bought and its flag for hiding after purchase was not set.
    auto* bought = MakeOffer<CurrencyRewardsHolder>("owned skin", true);
    bought->currencyButton = PriceButton();
    bought->gameObject()->SetActive(true);
    EXPECT_FALSE(bought->gameObject()->activeSelf());
    EXPECT_EQ(bought->currencyButton->CurrentPrice(), 0) << "the button is never set up";

    // This offer is given neither a button nor a timer text, and must hide on waking all the same.
    auto* free = MakeOffer<TimerRewardsHolder>("owned skin", true);
    free->gameObject()->SetActive(true);
    EXPECT_FALSE(free->gameObject()->activeSelf());
}

TEST_F(RewardsHoldersTest, TheTimeLeftIsWrittenWithoutLeadingZeros) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds on: 3903 = 1 * 3600 + 5 * 60 + 3 gives "1:5:3", while 3599
    // gives "59:59". Minutes are written even when they are 0, so 9 seconds read "0:9".
    const Case cases[] = {{3903, "1:5:3"}, {3600, "1:0:0"}, {3599, "59:59"}, {65, "1:5"}, {9, "0:9"}, {0, "0:0"}};
    for (const Case& c : cases) EXPECT_EQ(TimerRewardsHolder::FormatTimeLeft(c.seconds), c.text) << c.seconds;
}

TEST_F(RewardsHoldersTest, AFreeOfferIsThereAtOnceThenCountsDownItsWaitAcrossARestart) {
    // The clock is fixed so that time moves only through Advance, which makes the remaining times
    // exact.
    engine::Clock::SetFixedUtc(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1});
    // Used before and after the restart, so both offers have the same id and the same wait of 70
    // minutes.
    const auto makeOffer = [this] {
        auto* holder = MakeOffer<TimerRewardsHolder>("daily");
        holder->timerDurationInMinutes = 70;
        holder->button = engine::GameObject::Create("Get")->AddComponent<engine::Button>();
        holder->timerText = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
        holder->gameObject()->SetActive(true);
        return holder;
    };
    TimerRewardsHolder* holder = makeOffer();
    Step();
    EXPECT_EQ(holder->timerText->text(), "Get!") << "a new record is long past";
    ASSERT_TRUE(holder->button->Click());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"daily initialised", "daily applied"}));
    EXPECT_TRUE(Veltrane::SaveController::IsSaveRequired());

    // The wait is 70 * 60 = 4200 seconds. After 4 minutes 57 seconds, or 297 seconds, 3903 are
    // left, which reads "1:5:3".
    engine::Clock::Advance(std::chrono::minutes(4) + std::chrono::seconds(57));
    Step();
    EXPECT_EQ(holder->timerText->text(), "1:5:3");
    EXPECT_FALSE(holder->button->interactable());
    // A click during the wait is refused, so the reward cannot be taken twice.
    EXPECT_FALSE(holder->button->Click());

    // The time is kept and set again after the restart, so the restart itself adds nothing to the
    // wait.
    const engine::Clock::TimePoint now = engine::Clock::UtcNow();
    SaveAndRestart();
    engine::Clock::SetFixedUtc(now);
    StartController();
    holder = makeOffer();
    // In all 4:57 + 64:00 = 68:57 have now passed, leaving 1 minute 3 seconds of the 70 minutes.
    engine::Clock::Advance(std::chrono::minutes(64));
    Step();
    EXPECT_EQ(holder->timerText->text(), "1:3") << "the wait went on while the game was off";
    // 63 seconds were left, so 64 goes one second past the end and the offer opens again.
    engine::Clock::Advance(std::chrono::seconds(64));
    Step();
    EXPECT_EQ(holder->timerText->text(), "Get!");
    EXPECT_TRUE(holder->button->interactable());
}

}  // namespace
