/*
 * Drives the static currencies service through a controller and checks amounts, change events,
 * prices, saved records, pools and logged errors. Initialise publishes the database's definitions
 * and ties each one to a record in the save store, keyed by the integer value of its type. Add,
 * Substract and Set then change that record, mark the save as required and tell the subscribers.
 * Definitions and pools outlive the controller that brought them up, so a second one carries on
 * with them, while a reboot leaves the service uninitialised until a controller starts again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "game/core/currencies/CurrencyPrice.h"
#include "game/core/save/RecordJson.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

using namespace Veltrane;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using CurrenciesControllerTest = CurrenciesFixture;

struct Change {
    CurrencyType type;
    std::int32_t difference;
    std::int32_t amountSeen;
};

// Every change event, with the amount the currency already had when told.
class ChangeRecorder {
public:
    // The callback captures this recorder's address, so a recorder has to stay where it was built;
    // copying or moving one would leave the callback writing to the old object.
    ChangeRecorder() {
        subscription =
            CurrenciesController::SubscribeGlobalCallback([this](Currency& currency, std::int32_t difference) {
                changes.push_back({currency.CurrencyType(), difference, currency.Amount()});
            });
    }
    // Without this, a change made after the recorder's scope ends would write into a destroyed
    // vector.
    ~ChangeRecorder() { CurrenciesController::UnsubscribeGlobalCallback(subscription); }
    std::vector<Change> changes;
    CurrenciesController::GlobalSubscription subscription;
};

TEST_F(CurrenciesControllerTest, AFirstRunStartsAtTheDefaultsAndALaterRunReadsTheRecordsBack) {
    StartController();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 5);

    CurrenciesController::Add(CurrencyType::Wood, 12);
    CurrenciesController::Set(CurrencyType::Stone, 0);
    // The store is reloaded here but no controller runs yet, so the two JSON checks below see what
    // the file held before any currency could touch it.
    SaveAndRestart();
    EXPECT_EQ(StoredJson("currency:1"), R"({"amount":12})");
    EXPECT_EQ(StoredJson("currency:2"), R"({"amount":0})");

    StartController();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 12);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 0) << "a saved 0 is a real amount, not 'never set'";
}

TEST_F(CurrenciesControllerTest, ARecordIsKeyedByTheIntegerValueAndStartsAsNeverSet) {
    // The -1 means never set. It is what lets a saved 0 survive a restart, while a record nobody
    // wrote still takes the definition's default.
    Currency::Save fresh;
    EXPECT_EQ(RecordJson::Write(fresh), R"({"amount":-1})");
    // The key holds the number, not the name: renaming an enumerator keeps old saves readable, but
    // renumbering it would cut them off from their records.
    EXPECT_EQ(CurrenciesController::SaveKey(CurrencyType::Scissors), "currency:500");

    database->currencies.push_back({CurrencyType::Scissors, 3});
    StartController();
    EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:500")->amount, 3);
    // The currency works on the store's own record rather than a copy, so the two pointers must be
    // equal.
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Scissors)->save.get(),
              SaveController::GetSaveObject<Currency::Save>("currency:500"));
}

TEST_F(CurrenciesControllerTest, EveryChangeRaisesTheEventWithItsDifferenceAndMarksTheSave) {
    StartController();
    ChangeRecorder recorder;
    struct Step {
        void (*operation)(CurrencyType, std::int32_t);
        CurrencyType type;
        std::int32_t amount;
        std::int32_t expectedDifference;
        std::int32_t expectedAmount;
    };
    // Rows run in order on the same balances, so each expected amount builds on earlier rows: Wood
    // goes 0, 7, 7, 5, Coins go 100 to 70, and Stone goes 5 to -3. Set reports a difference of 0
    // even when it moves Stone from -3 to 40, so a listener that needs the new value must read the
    // amount.
    const Step steps[] = {
        {&CurrenciesController::Add, CurrencyType::Wood, 7, 7, 7},
        {&CurrenciesController::Add, CurrencyType::Wood, 0, 0, 7},
        {&CurrenciesController::Add, CurrencyType::Wood, -2, -2, 5},
        {&CurrenciesController::Substract, CurrencyType::Coins, 30, -30, 70},
        {&CurrenciesController::Substract, CurrencyType::Coins, 0, 0, 70},
        {&CurrenciesController::Substract, CurrencyType::Stone, 8, -8, -3},  // no lower bound
        {&CurrenciesController::Set, CurrencyType::Stone, 40, 0, 40},
        {&CurrenciesController::Set, CurrencyType::Stone, 40, 0, 40},
    };
    for (const Step& step : steps) {
        // With the mark cleared before each step, the IsSaveRequired check at the end can be met
        // only by this step's own change.
        SaveController::Save(true);  // clears the mark
        recorder.changes.clear();
        step.operation(step.type, step.amount);
        // Exactly one event is due even for an amount of 0, which changes nothing but is still
        // announced.
        ASSERT_EQ(recorder.changes.size(), 1u);
        EXPECT_EQ(recorder.changes[0].type, step.type);
        EXPECT_EQ(recorder.changes[0].difference, step.expectedDifference);
        EXPECT_EQ(recorder.changes[0].amountSeen, step.expectedAmount) << "listeners see the new amount";
        EXPECT_EQ(CurrenciesController::Get(step.type), step.expectedAmount);
        EXPECT_TRUE(SaveController::IsSaveRequired());
    }
    // The saves made in the loop may still be writing, so they are waited for before the fixture
    // tears the store down.
    SaveController::WaitForPendingWrites();
}

TEST_F(CurrenciesControllerTest, HasAmountAndPricesReadTheSavedAmount) {
    StartController();
    EXPECT_TRUE(CurrenciesController::HasAmount(CurrencyType::Stone, 5));
    // The test is inclusive: 5 Stone covers a price of 5 but not 6, and an empty balance covers 0.
    EXPECT_FALSE(CurrenciesController::HasAmount(CurrencyType::Stone, 6));
    EXPECT_TRUE(CurrenciesController::HasAmount(CurrencyType::Wood, 0));

    const CurrencyPrice price(CurrencyType::Coins, 25);
    EXPECT_EQ(price.GetTextWithIcon(), "<sprite name=Coins>25");
    EXPECT_EQ(CurrencyPrice(CurrencyType::Wood, 1500).GetTextWithIcon(), "<sprite name=Wood>1500") << "plain price";
    EXPECT_EQ(CurrencyPrice(CurrencyType::Wood, 1500).FormattedPrice(), "1.5K");
    EXPECT_EQ(price.Currency(), CurrenciesController::GetCurrency(CurrencyType::Coins));
    EXPECT_TRUE(price.EnoughMoneyOnBalance());
    // Takes 25 from 100, leaving 75, so the price of 76 below is just one out of reach.
    price.SubstractFromBalance();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 75);
    EXPECT_FALSE(CurrencyPrice(CurrencyType::Coins, 76).EnoughMoneyOnBalance());
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Coins)->AmountFormatted(), "75");
}

TEST_F(CurrenciesControllerTest, AddAndSubstractSaturateAtTheIntegerRange) {
    StartController();
    ChangeRecorder recorder;
    struct Case {
        std::int32_t start;
        bool add;
        std::int32_t amount;
        std::int32_t expectedAmount;
        std::int32_t expectedDifference;
    };
    // The amount stops at the limit, but the event carries the difference asked for, not the one
    // applied: kMax - 1 plus 5 moves the balance by 1 and reports 5. Subtracting kMin would need
    // +2147483648, one more than kMax, so there the difference is clamped as well.
    const Case cases[] = {
        {kMax - 1, true, 5, kMax, 5},    {kMax, true, kMax, kMax, kMax}, {kMin + 1, false, 5, kMin, -5},
        {kMin, true, -1, kMin, -1},      {0, false, kMin, kMax, kMax},  // -kMin does not fit: both saturate
        {-10, false, kMax, kMin, -kMax}, {kMax, false, -1, kMax, 1},
    };
    for (const Case& c : cases) {
        CurrenciesController::Set(CurrencyType::Wood, c.start);
        // Set raises an event of its own, which has to go before the single event of the operation
        // is counted.
        recorder.changes.clear();
        if (c.add)
            CurrenciesController::Add(CurrencyType::Wood, c.amount);
        else
            CurrenciesController::Substract(CurrencyType::Wood, c.amount);
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), c.expectedAmount)
            << c.start << (c.add ? " + " : " - ") << c.amount;
        ASSERT_EQ(recorder.changes.size(), 1u);
        EXPECT_EQ(recorder.changes[0].difference, c.expectedDifference);
    }
}

TEST_F(CurrenciesControllerTest, GlobalCallbacksReachEveryCurrencyUntilRemoved) {
    StartController();
    ChangeRecorder first;
    std::vector<CurrencyType> second;
    const auto subscription = CurrenciesController::SubscribeGlobalCallback(
        [&second](Currency& currency, std::int32_t) { second.push_back(currency.CurrencyType()); });

    CurrenciesController::Add(CurrencyType::Coins, 1);
    CurrenciesController::Add(CurrencyType::Stone, 1);
    // The Wood change after this must reach the recorder alone: it ends with three changes and the
    // removed callback with two.
    CurrenciesController::UnsubscribeGlobalCallback(subscription);
    CurrenciesController::Add(CurrencyType::Wood, 1);

    EXPECT_EQ(second, (std::vector<CurrencyType>{CurrencyType::Coins, CurrencyType::Stone}));
    ASSERT_EQ(first.changes.size(), 3u) << "the other subscriber stays";
    EXPECT_EQ(first.changes[2].type, CurrencyType::Wood);
}

TEST_F(CurrenciesControllerTest, InvokeOrSubcrtibeWaitsForInitialiseAndRunsOnce) {
    int calls = 0;
    // Starts at a value the Coins balance never has here, so 100 proves that the callback ran and
    // could read the amounts.
    std::int32_t coinsSeen = -1;
    CurrenciesController::InvokeOrSubcrtibe([&] {
        ++calls;
        coinsSeen = CurrenciesController::Get(CurrencyType::Coins);
    });
    EXPECT_EQ(calls, 0);
    CurrenciesController::InvokeOrSubcrtibe(SimpleCallback());  // an empty callback is harmless

    CurrenciesController* controller = StartController();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coinsSeen, 100) << "called once the amounts are ready";
    // The callback was used up by the first Initialise, so a repeated one must not run it again.
    controller->Initialise();
    EXPECT_EQ(calls, 1) << "a second Initialise changes nothing";

    int late = 0;
    CurrenciesController::InvokeOrSubcrtibe([&] { ++late; });
    EXPECT_EQ(late, 1) << "after initialisation the callback runs at once";
    // The empty callback is tried on both paths: queued before Initialise above, and run at once
    // here.
    CurrenciesController::InvokeOrSubcrtibe(SimpleCallback());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(CurrenciesControllerTest, ADuplicateTypeIsLoggedAndBothDefinitionsShareOneRecord) {
    // Appended before the controller starts, because lookups hand out pointers into this vector
    // and a later push_back could move its elements. The duplicate lands at index 3, behind the
    // first Wood at index 1.
    database->currencies.push_back({CurrencyType::Wood, 77});
    StartController();
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "[Currency Syste]: Currency with type Wood added to database twice!"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);

    std::vector<Currency>& list = database->currencies;
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Wood), &list[1]) << "the first definition answers";
    EXPECT_EQ(list[3].save.get(), list[1].save.get());
    // The first definition turns the shared record from never set into 0, so the second finds it
    // already set and its 77 is not applied.
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0) << "the first definition set the default";
    CurrenciesController::Add(CurrencyType::Wood, 4);
    EXPECT_EQ(list[3].Amount(), 4);
}

TEST_F(CurrenciesControllerTest, UnknownTypesAndEarlyLookupsAreLoggedAndChangeNothing) {
    // A lookup before Initialise gives 0 and logs an error, so callers get a usable value instead
    // of a crash.
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "before the currencies were initialised"));
    CurrenciesController::Add(CurrencyType::Wood, 5);

    StartController();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0) << "the early Add went nowhere";
    // Drops the errors of the early calls, so the message checked below can only come from the
    // Fish calls.
    log->Clear();
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Fish), nullptr);
    // An unknown type fails even for an amount of 0, although Get answers 0 for it; the two calls
    // are not interchangeable.
    EXPECT_FALSE(CurrenciesController::HasAmount(CurrencyType::Fish, 0));
    CurrenciesController::Add(CurrencyType::Fish, 5);
    CurrenciesController::Set(CurrencyType::Fish, 5);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Fish), 0);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "[Currency Syste]: Currency with type Fish is not in the database!"));
    EXPECT_EQ(CurrencyPrice(CurrencyType::Fish, 1).Currency(), nullptr);
}

TEST_F(CurrenciesControllerTest, AControllerWithoutADatabaseLogsAndStaysUninitialised) {
    auto* controller = engine::GameObject::Create("Game Controller")->AddComponent<CurrenciesController>();
    controller->Initialise();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Currency Syste]: Currencies database is not set!"));
    EXPECT_FALSE(CurrenciesController::IsInitialised());
    EXPECT_TRUE(CurrenciesController::Currencies().empty());
}

TEST_F(CurrenciesControllerTest, AGameSceneEnteredAgainKeepsTheRecordsAndPublishesTheNewController) {
    CurrenciesController* first = StartController();
    CurrenciesController::Add(CurrencyType::Wood, 9);
    Currency::Save* record = CurrenciesController::GetCurrency(CurrencyType::Wood)->save.get();
    engine::Object::Destroy(first->gameObject());
    // The destroyed controller is looked up only after a step has run, when it no longer counts as
    // the current one.
    Step();
    EXPECT_EQ(CurrenciesController::Controller(), nullptr);

    auto* second = engine::GameObject::Create("Game Controller")->AddComponent<CurrenciesController>();
    second->Initialise();  // the new scene's controller need not even carry the database
    EXPECT_EQ(CurrenciesController::Controller(), second);
    // The same record address shows that the second Initialise kept the existing currencies
    // instead of binding them anew.
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Wood)->save.get(), record);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 9);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

}  // namespace

namespace {

TEST_F(CurrenciesControllerTest, EachKindGetsItsPoolsOncePerProcess) {
    engine::ObjectTemplate flying("Wood Flying", [](engine::GameObject&) {});
    engine::ObjectTemplate drop("Wood Drop", [](engine::GameObject&) {});
    // Index 1 is Wood in the fixture's list. The templates must be in place before
    // StartController, because the pools are made while the controller initialises.
    database->currencies[1].data.flyingResPrefab = &flying;
    database->currencies[1].data.dropResPrefab = &drop;
    CurrenciesController* first = StartController();

    const CurrencyData& wood = CurrenciesController::GetCurrency(CurrencyType::Wood)->Data();
    ASSERT_NE(wood.FlyingResPool(), nullptr);
    EXPECT_EQ(wood.FlyingResPool()->Name(), "Wood");
    // The flying pool is filled with 10 copies up front, while the drop pool below starts empty;
    // both may grow on demand.
    EXPECT_EQ(wood.FlyingResPool()->Size(), 10);
    EXPECT_TRUE(wood.FlyingResPool()->AutoSizeIncrement());
    EXPECT_EQ(wood.FlyingResPool()->ObjectsContainer(), nullptr);
    ASSERT_NE(wood.DropResPool(), nullptr);
    EXPECT_EQ(wood.DropResPool()->Name(), "Wood Drop");
    EXPECT_EQ(wood.DropResPool()->Size(), 0);
    EXPECT_TRUE(wood.DropResPool()->AutoSizeIncrement());
    EXPECT_EQ(wood.DropResPool()->SinglePoolPrefab(), &drop);

    const CurrencyData& coins = CurrenciesController::GetCurrency(CurrencyType::Coins)->Data();
    EXPECT_EQ(coins.FlyingResPool(), nullptr) << "no template, no pool";
    EXPECT_EQ(coins.DropResPool(), nullptr);

    engine::GameObject* copy = wood.FlyingResPool()->GetPooledObject();
    ASSERT_NE(copy, nullptr);
    // Keeps the address so that it can be compared after the controller has been replaced.
    Pool* flyingPool = wood.FlyingResPool();
    engine::Object::Destroy(first->gameObject());
    Step();
    auto* second = engine::GameObject::Create("Game Controller")->AddComponent<CurrenciesController>();
    // This controller does carry the database, so its Initialise has the templates at hand and
    // still must not build a second set of pools.
    second->currenciesDatabase = database.get();
    second->Initialise();
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Wood)->Data().FlyingResPool(), flyingPool)
        << "pools are kept for the process";
    EXPECT_NE(flyingPool->GetPooledObject(), nullptr);
}

}  // namespace

namespace {

// The database outlives the store (a data asset lives for the process): its
// currencies' records must follow the store in use, never point into a freed one.
TEST_F(CurrenciesControllerTest, ACurrencyHeldWhileTheStoreIsReplacedReadsTheNewStore) {
    StartController();
    CurrenciesController::Add(CurrencyType::Wood, 4);
    // Both references point into the database's vector, which the resets below leave alone; only
    // the records behind them change.
    Currency& coins = *CurrenciesController::GetCurrency(CurrencyType::Coins);
    Currency& wood = *CurrenciesController::GetCurrency(CurrencyType::Wood);

    SaveController::Reset();
    EXPECT_EQ(coins.Amount(), 0) << "no store is loaded";
    SaveController::Initialise(false, true);  // a clear start
    // Coins held 100 in the old store too, but this 100 is the definition's default applied to a
    // fresh record. Wood shows the difference: its 4 is gone and it is back at 0.
    EXPECT_EQ(coins.Amount(), 100) << "a record never written takes the default again";
    EXPECT_EQ(wood.Amount(), 0);
    wood.SetAmount(2);
    // Read through the store rather than the currency, to prove that the held reference wrote into
    // the new record.
    EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:1")->amount, 2);

    Reboot();
    EXPECT_FALSE(database->currencies[1].save.IsBound()) << "the full reset lets go of every record";
    EXPECT_FALSE(CurrenciesController::IsInitialised());
}

}  // namespace
