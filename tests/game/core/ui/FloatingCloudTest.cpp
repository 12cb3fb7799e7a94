/*
 * Runs bursts of currency icons from one rect to another on a test canvas and counts how often the
 * callback given to each burst is called. The rule under test is that a burst pays exactly once,
 * whether its icons arrive, a later burst of the same case replaces it, or everything is unloaded.
 * The fixture sets up one case, "Coins", and the tests then spawn bursts and step time forward.
 * They read the results from the static registry and list of active bursts, and from the active
 * state of the pooled icons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/KeyHash.h"
#include "game/core/ui/FloatingCloud.h"
#include "tests/game/core/ui/UIFixture.h"

namespace {

using engine::LogLevel;
using Veltrane::FloatingCloud;
using Veltrane::FloatingCloudSettings;

// A burst lasts at most 0.2 fade + 0.8 spread + 0.1 pause + 0.5 flight.
constexpr float kBurstTime = 1.7f;

class FloatingCloudTest : public ui_test::UITest {
protected:
    // The cloud gets its text and its "Coins" case before controller->Initialise() runs, because
    // that start-up is what registers the case: the tests use "Coins" without registering it
    // themselves. The 200 in the case data is given in the place where a settings object would use
    // SetRadius.
    void SetUp() override {
        UITest::SetUp();
        icon = std::make_unique<engine::ObjectTemplate>("Coin Icon", [](engine::GameObject& root) {
            engine::RectTransform::Of(root);
            root.AddComponent<engine::Image>();
        });
        engine::GameObject* root = MakeMainCanvas();
        engine::GameObject* cloudObject = engine::GameObject::Create("Cloud", root->transform());
        engine::RectTransform::Of(*cloudObject);
        cloud = cloudObject->AddComponent<FloatingCloud>();
        engine::GameObject* textObject = engine::GameObject::Create("Text", root->transform());
        cloud->floatingText = textObject->AddComponent<engine::Text>();
        cloud->floatingCloudCases.push_back(
            FloatingCloud::Data{"Coins", icon.get(), nullptr, nullptr, 200.0f, nullptr});
        controller->currencyCloud = cloud;
        from = MakeRect(root, "From", {100, 100, 0});
        to = MakeRect(root, "To", {500, 900, 0});
        controller->Initialise();
        controller->InitialisePages();
    }

    engine::RectTransform* MakeRect(engine::GameObject* root, const std::string& name, engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name, root->transform());
        object->transform()->setPosition(position);
        return engine::RectTransform::Of(*object);
    }

    // The case data holds only a raw pointer to this template, so the fixture owns it for as long
    // as a test can spawn icons.
    std::unique_ptr<engine::ObjectTemplate> icon;
    FloatingCloud* cloud = nullptr;
    engine::RectTransform* from = nullptr;
    engine::RectTransform* to = nullptr;
};

TEST_F(FloatingCloudTest, CasesAreKeyedByNameAndMistakesAreLogged) {
    EXPECT_TRUE(FloatingCloud::IsRegistered("Coins"));
    // A second registration under a name already taken is reported as an error.
    FloatingCloud::RegisterCase(FloatingCloudSettings("Coins", icon.get()));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Cloud Coins already registered!"));

    engine::Sprite gem("Gem");
    FloatingCloud::RegisterCase(FloatingCloudSettings("Gems", &gem, {80, 80}).SetRadius(50));
    // The registry is keyed by the hash of the name, and at() throws if the case is missing, so a
    // failed registration stops the test here.
    const auto& data = FloatingCloud::floatingCloudLink.at(Veltrane::KeyHash::Of("Gems"));
    EXPECT_EQ(data.cloudRadius, 50.0f);
    EXPECT_EQ(data.pool->Name(), "FloatingCloud_Gems");
    engine::GameObject* gemIcon = data.pool->GetPooledObject();
    ASSERT_NE(gemIcon, nullptr);
    EXPECT_EQ(gemIcon->GetComponent<engine::Image>()->sprite(), &gem);
    EXPECT_EQ(engine::RectTransform::Of(*gemIcon)->sizeDelta(), engine::Vector2(80, 80));

    int hits = 0;
    FloatingCloud::SpawnCurrency("Wood", from, to, 5, "", [&] { ++hits; });
    // The lookup works on the hash, so the error can name only the hash and not "Wood". No burst
    // may be left in the active list after the failed lookup.
    EXPECT_TRUE(log->Contains(LogLevel::Error,
                              engine::Format("Cloud with hash {0} isn't registered!", Veltrane::KeyHash::Of("Wood"))));
    EXPECT_TRUE(FloatingCloud::activeClouds.empty());
}

TEST_F(FloatingCloudTest, IconsFlyToTheTargetAndTheFirstArrivalPaysOnce) {
    int hits = 0;
    FloatingCloud::SpawnCurrency("Coins", from, to, 5, "+5", [&] { ++hits; });
    ASSERT_EQ(FloatingCloud::activeClouds.size(), 1u);
    const auto& pool = FloatingCloud::floatingCloudLink.at(Veltrane::KeyHash::Of("Coins")).pool;
    int flying = 0;
    // The pool may also hold idle copies, so only the active ones count as flying.
    for (const auto& copy : pool->PooledObjects())
        if (copy->activeSelf()) ++flying;
    EXPECT_EQ(flying, 5);
    EXPECT_TRUE(cloud->floatingText->gameObject()->activeSelf());
    EXPECT_EQ(cloud->floatingText->text(), "+5");
    EXPECT_EQ(cloud->floatingText->transform()->parent(), from->transform());

    StepSeconds(1.0f);
    EXPECT_EQ(hits, 0);  // still spreading or waiting
    // Together with the first second this makes 2.7 s, well past the longest burst of 1.6 s, so
    // all five icons have landed. Still only one payment is expected, since just the first arrival
    // calls back.
    StepSeconds(kBurstTime);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(FloatingCloud::activeClouds.empty());
    for (const auto& copy : pool->PooledObjects()) EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(cloud->floatingText->gameObject()->activeSelf());
    EXPECT_NEAR(to->transform()->localScale().x, 1.0f, 1e-5f);
}

TEST_F(FloatingCloudTest, ANewBurstOfTheSameCaseEndsTheEarlierOneAndPaysItOnce) {
    int firstHits = 0;
    int secondHits = 0;
    FloatingCloud::SpawnCurrency("Coins", from, to, 3, "", [&] { ++firstHits; });
    // At 0.5 s no icon can have arrived yet, so the payment checked after the second spawn can
    // come only from the replacement.
    StepSeconds(0.5f);
    FloatingCloud::SpawnCurrency("Coins", from, to, 3, "", [&] { ++secondHits; });
    EXPECT_EQ(firstHits, 1);  // paid at once, its icons taken over
    ASSERT_EQ(FloatingCloud::activeClouds.size(), 1u);
    StepSeconds(kBurstTime + 0.2f);
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(secondHits, 1);
    EXPECT_TRUE(FloatingCloud::activeClouds.empty());

    // A burst that already paid is not paid again when replaced.
    int thirdHits = 0;
    FloatingCloud::SpawnCurrency("Coins", from, to, 40, "", [&] { ++thirdHits; });
    StepSeconds(1.3f);  // the first icons have arrived, the last are still flying
    // Both checks set up the case that matters: the burst has paid but is still active. Were it
    // unpaid or already over, the last expectation would say nothing about replacing a paid burst.
    ASSERT_EQ(thirdHits, 1);
    ASSERT_EQ(FloatingCloud::activeClouds.size(), 1u);
    FloatingCloud::SpawnCurrency("Coins", from, to, 1, "", [] {});
    EXPECT_EQ(thirdHits, 1);
}

TEST_F(FloatingCloudTest, UnloadStopsEveryBurstAndPaysTheUnpaidOnesOnce) {
    int hits = 0;
    FloatingCloud::SpawnCurrency("Coins", from, to, 3, "", [&] { ++hits; });
    FloatingCloud::Unload();
    EXPECT_TRUE(FloatingCloud::activeClouds.empty());
    EXPECT_EQ(hits, 1);
    // Unload has already paid within the call. Running through a full burst time shows that no
    // icon left in flight arrives later and pays a second time.
    StepSeconds(kBurstTime);
    EXPECT_EQ(hits, 1);

    int paidBefore = 0;
    FloatingCloud::SpawnCurrency("Coins", from, to, 3, "", [&] { ++paidBefore; });
    StepSeconds(kBurstTime);
    ASSERT_EQ(paidBefore, 1);
    // This burst ended on its own and was paid on arrival, so Unload must find nothing left to
    // pay.
    FloatingCloud::Unload();
    EXPECT_EQ(paidBefore, 1);
}

// With no icon there is no arrival to trigger the callback, so the spawn itself has to pay before
// it returns. No time is stepped here for that reason.
TEST_F(FloatingCloudTest, ABurstWithoutIconsPaysAtOnce) {
    int hits = 0;
    FloatingCloud::SpawnCurrency("Coins", from, to, 0, "", [&] { ++hits; });
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(FloatingCloud::activeClouds.empty());
}

}  // namespace
