/*
 * Checks that a currency reward sent as flying icons pays its amounts exactly once: after the
 * flight, even if the reward is destroyed meanwhile, or at once when no cloud can start. SetUp
 * marks Coins and Wood for the cloud in the database first and builds the scene second, since
 * starting the scene is what turns those marks into cases in the static FloatingCloud registry. A
 * test then calls ApplyReward, steps the game clock past one burst and compares the balances. The
 * registry outlives scene objects, so TearDown and LeaveScene clear it by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/rewards/CurrencyReward.h"
#include "game/core/save/KeyHash.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/FloatingCloud.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

using namespace Veltrane;

namespace {

// A burst lasts at most 0.2 fade + 0.8 spread + 0.1 pause + 0.5 flight.
constexpr float kBurstTime = 1.7f;

// The currencies with flying-icon cases, the scene's cloud, and a reward that
// sends Coins through it.
class CurrencyCloudTest : public CurrenciesFixture {
protected:
    void SetUp() override {
        CurrenciesFixture::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Tween>()->Initialise(300, 30, 30, false);

        // Entry 0 is Coins and entry 1 is Wood; the tests look their cases up by those names.
        // Stone is left unmarked so that one currency has no case to start a cloud with. The marks
        // must be set before StartScene, which registers the cases.
        Currency& coins = database->currencies[0];
        coins.icon = &coinsIcon;
        coins.floatingCloud.addToCloud = true;
        coins.floatingCloud.appearAudioClip = &appear;
        coins.floatingCloud.collectAudioClip = &collect;
        Currency& wood = database->currencies[1];
        wood.floatingCloud.addToCloud = true;
        // Wood takes the other route to an icon: its own template, where Coins has only a sprite.
        wood.floatingCloud.specialPrefab = &woodIcon;

        StartScene();
    }
    void TearDown() override {
        // The registered cases point at this fixture's clips and template, so they have to go
        // before those members are destroyed and before another test registers the same names.
        FloatingCloud::Clear();
        CurrenciesFixture::TearDown();
    }

    // What a game scene brings: the interface's cloud and the currencies'
    // controller, then a reward on a screen.
    void StartScene() {
        // Everything on screen hangs under this canvas, so LeaveScene can drop the cloud, its
        // text, the reward and both points by destroying one object. The controller is outside it
        // and is destroyed separately.
        canvas = engine::GameObject::Create("Main Canvas");
        engine::RectTransform::Of(*canvas);
        engine::GameObject* cloudObject = engine::GameObject::Create("Cloud", canvas->transform());
        engine::RectTransform::Of(*cloudObject);
        auto* cloud = cloudObject->AddComponent<FloatingCloud>();
        cloud->floatingText = engine::GameObject::Create("Text", canvas->transform())->AddComponent<engine::Text>();
        cloud->Initialise();
        controller = StartController();

        // The cloud shows Coins only, yet the reward also holds Stone. Both amounts must wait for
        // the flight and be paid together, which is why ExpectPaid looks at both balances.
        reward = engine::GameObject::Create("Reward", canvas->transform())->AddComponent<CurrencyReward>();
        reward->currencies.push_back(Entry(CurrencyType::Coins, 40));
        reward->currencies.push_back(Entry(CurrencyType::Stone, 3));
        reward->spawnCurrencyCloud = true;
        reward->currencyCloudType = CurrencyType::Coins;
        reward->currencyCloudSpawnPoint = MakeRect("From", {100, 100, 0});
        reward->currencyCloudTargetPoint = MakeRect("To", {500, 900, 0});
    }

    // Game → main menu: the interface forgets its cloud cases, the scene's objects go.
    void LeaveScene() {
        FloatingCloud::Clear();
        engine::Object::Destroy(canvas);
        engine::Object::Destroy(controller->gameObject());
        // The frame lets the destroyed objects go before a new scene is built.
        Step();
    }

    static CurrencyReward::CurrencyData Entry(CurrencyType type, std::int32_t amount) {
        CurrencyReward::CurrencyData entry;
        entry.currencyType = type;
        entry.amount = amount;
        return entry;
    }

    engine::RectTransform* MakeRect(const std::string& name, engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name, canvas->transform());
        object->transform()->setPosition(position);
        return engine::RectTransform::Of(*object);
    }

    // Compares totals, not differences, from starting balances of 100 Coins and 5 Stone. One
    // payment gives 140 and 8, so a payment made twice would show as 180 and 11.
    void ExpectPaid(int times) {
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100 + 40 * times);
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 5 + 3 * times);
    }

    // The log names a case by the hash of its currency's name, so the expected line has to be
    // built from the same hash.
    std::string UnregisteredLine(CurrencyType type) const {
        return engine::Format("Cloud with hash {0} isn't registered!", KeyHash::Of(ToString(type)));
    }

    // The database and the cases hold the addresses of these members, so they live in the fixture
    // and not in SetUp.
    engine::Sprite coinsIcon{"Coins icon"};
    engine::AudioClip appear{"Appear"};
    engine::AudioClip collect{"Collect"};
    engine::ObjectTemplate woodIcon{"Wood icon", [](engine::GameObject& root) {
                                        engine::RectTransform::Of(root);
                                        root.AddComponent<engine::Image>();
                                    }};
    engine::GameObject* canvas = nullptr;
    CurrenciesController* controller = nullptr;
    CurrencyReward* reward = nullptr;
};

TEST_F(CurrencyCloudTest, KindsMarkedForTheCloudRegisterACaseByTheirName) {
    ASSERT_TRUE(FloatingCloud::IsRegistered("Coins"));
    // The registry is keyed by the hash of the currency's name, not by the name or the enum value.
    const FloatingCloud::Data& coins = FloatingCloud::floatingCloudLink.at(KeyHash::Of("Coins"));
    EXPECT_EQ(coins.appearAudioClip.get(), &appear);
    EXPECT_EQ(coins.collectAudioClip.get(), &collect);
    // Takes an object from the pool because the icon made from a plain sprite can only be
    // inspected once the pool has built it.
    engine::GameObject* coinIcon = coins.pool->GetPooledObject();
    ASSERT_NE(coinIcon, nullptr);
    EXPECT_EQ(coinIcon->GetComponent<engine::Image>()->sprite(), &coinsIcon) << "the plain icon as the sprite";
    EXPECT_EQ(engine::RectTransform::Of(*coinIcon)->sizeDelta(), engine::Vector2(100, 100));

    ASSERT_TRUE(FloatingCloud::IsRegistered("Wood"));
    EXPECT_EQ(FloatingCloud::floatingCloudLink.at(KeyHash::Of("Wood")).prefab.get(), &woodIcon)
        << "the special template instead of the icon";
    // Stone is in the database too, so this shows that being listed is not enough: the mark
    // decides.
    EXPECT_FALSE(FloatingCloud::IsRegistered("Stone"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(CurrencyCloudTest, ACloudRewardPaysOnceWhenTheFirstIconArrives) {
    reward->ApplyReward();
    ExpectPaid(0);
    EXPECT_EQ(FloatingCloud::activeClouds.size(), 1u);
    // The phases of a burst add up to 1.6 s at most, so 1.7 s covers the last icon with 0.1 s to
    // spare. The further second below would reveal icons that each paid again.
    StepSeconds(kBurstTime);
    ExpectPaid(1);
    StepSeconds(1.0f);
    ExpectPaid(1);
}

TEST_F(CurrencyCloudTest, ARewardDestroyedInFlightStillPays) {
    reward->ApplyReward();
    // Destroyed before a single frame has run, so the whole flight passes without the reward and
    // the payment cannot depend on the component still being there.
    engine::Object::Destroy(reward->gameObject());
    StepSeconds(kBurstTime);
    ExpectPaid(1);
}

TEST_F(CurrencyCloudTest, ACloudThatCannotStartPaysAtOnce) {
    struct Case {
        const char* name;
        CurrencyType cloudType;
        int elements;
        bool errorLine;
    };
    const Case cases[] = {
        {"case not registered", CurrencyType::Stone, 10, true},
        {"no icon asked for", CurrencyType::Coins, 0, false},
        {"a negative count", CurrencyType::Coins, -3, false},
    };
    // The three cases share one reward and one set of balances, so the expected count grows with
    // them: Coins go 140, 180, 220 and Stone 8, 11, 14.
    int paid = 0;
    for (const Case& c : cases) {
        // Without this, the error from the first case would still be in the log when the later
        // ones expect none.
        log->Clear();
        reward->currencyCloudType = c.cloudType;
        reward->cloudElementsAmount = c.elements;
        reward->ApplyReward();
        ExpectPaid(++paid);
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, UnregisteredLine(c.cloudType)), c.errorLine) << c.name;
        EXPECT_TRUE(FloatingCloud::activeClouds.empty()) << c.name;
    }
    StepSeconds(kBurstTime);
    ExpectPaid(paid);  // nothing is paid twice
}

TEST_F(CurrencyCloudTest, AGameSceneEnteredAgainRegistersTheCloudCasesAgain) {
    // Moves the balance away from its starting value, so a reset on re-entry would be noticed: 100
    // + 1000 is 1100, and the reward's 40 then makes 1140.
    CurrenciesController::Add(CurrencyType::Coins, 1000);
    LeaveScene();
    EXPECT_FALSE(FloatingCloud::IsRegistered("Coins"));

    StartScene();
    EXPECT_TRUE(FloatingCloud::IsRegistered("Coins"));
    EXPECT_TRUE(FloatingCloud::IsRegistered("Wood"));
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 1100) << "the records are kept";
    reward->ApplyReward();
    StepSeconds(kBurstTime);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 1140);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "isn't registered"));
}

TEST_F(CurrencyCloudTest, ASceneWhoseCasesAreStillRegisteredLogsNoDuplicate) {
    // Unlike LeaveScene, this leaves the registry alone, so the second controller meets cases that
    // already exist. It must accept them quietly and still become the current controller.
    engine::Object::Destroy(controller->gameObject());
    Step();
    auto* next = engine::GameObject::Create("Game Controller")->AddComponent<CurrenciesController>();
    next->Initialise();
    EXPECT_EQ(CurrenciesController::Controller(), next);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "already registered"));
}

}  // namespace
