// The torch's free lights, its timed light and the hint, and its area going
// out with the light.

#include "content/worlds/elements/CampFireSiteBuilder.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Preferences.h"
#include "game/controller/GameController.h"
#include "game/fire/Fireplace.h"
#include "game/fire/TorchSystem.h"
#include "game/fire/TorchTrigger.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Preferences;
using engine::Vector3;
using Veltrane::GameController;
using Veltrane::TorchSystem;

constexpr Vector3 kFire{10.0f, 0.0f, 10.0f};

// The test game in a clearing with a camp fire, and a torch of the test's
// own with its light, its area, its bar and the hint on the game controller.
class TorchTest : public testing_support::PlayerFixture {
protected:
    // The world is loaded first because the hint and the bar are hung on GameController::instance.
    // Call this before MakeTorch, HintShown or Fill. The hint starts hidden, so seeing it later
    // means that the torch turned it on.
    void LoadClearing() {
        UseScripted();
        LoadWorld([](content::WorldBuilder& world) { content::CampFireSiteBuilder::Build(world, kFire, 4.0f); });
        engine::GameObject* hint = engine::GameObject::Create("Torch Ad Text");
        hint->SetActive(false);
        GameController::instance->TorchAdText = hint->AddComponent<engine::Text>();
        GameController::instance->TorchLightFill =
            engine::GameObject::Create("Torch Light Fill")->AddComponent<engine::Image>();
    }
    // The torch stays inactive while its fields are filled and is switched on at the end, so its
    // first frame sees the allowance, the light and the area together. With withLight false,
    // targetLight stays empty.
    TorchSystem* MakeTorch(int freeLights, bool withLight = true) {
        engine::GameObject* object = engine::GameObject::Create("Torch");
        object->SetActive(false);
        auto* made = object->AddComponent<TorchSystem>();
        made->FreeChance = freeLights;
        if (withLight) {
            made->targetLight = engine::GameObject::Create("Light", object->transform());
        }
        // The area hangs on the player and not on the torch, so it moves along with the player. It
        // starts switched off, and lighting the torch turns it on.
        engine::GameObject* area = engine::GameObject::Create("Area", Player().transform());
        area->AddComponent<engine::SphereCollider>()->setIsTrigger(true);
        area->AddComponent<Veltrane::TorchTrigger>();
        area->SetActive(false);
        made->Trigger = area;
        object->SetActive(true);
        Frames(1);
        return made;
    }
    // Counts the free lights used, not those left; FreeChance is the allowance it is held against.
    // It lives in Preferences, so a value written before the torch is made counts.
    static int Used() { return Preferences::GetInt(TorchSystem::kFreeChanceKey); }
    static bool HintShown() { return GameController::instance->TorchAdText->gameObject()->activeSelf(); }
    static float Fill() { return GameController::instance->TorchLightFill->fillAmount(); }
};

TEST_F(TorchTest, TheLastFreeLightBurnsTenSecondsThenTheHintShowsAndTheNextWantsAnAdvertisement) {
    // One light of two is already used, which leaves exactly one. Written before the torch is
    // made, as the hint may show from its first frame.
    Preferences::SetInt(TorchSystem::kFreeChanceKey, 1);
    LoadClearing();
    TorchSystem* torch = MakeTorch(2);
    EXPECT_FALSE(torch->targetLight->activeSelf());
    EXPECT_FALSE(HintShown()) << "a free light is left";

    torch->TurnOnLight();
    EXPECT_EQ(Used(), 2);
    EXPECT_TRUE(torch->isLightOn);
    EXPECT_TRUE(torch->targetLight->activeSelf());
    EXPECT_TRUE(torch->Trigger->activeSelf());
    EXPECT_EQ(Fill(), 1.0f);
    torch->TurnOnLight();
    EXPECT_EQ(Used(), 2) << "a request while it burns is ignored";

    // Half of the 10 seconds leaves the bar at 0.5. The next two runs stop at 9.9 and 10.1
    // seconds, either side of the end.
    RunSeconds(5.0f);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    RunSeconds(4.9f);
    EXPECT_TRUE(torch->isLightOn);
    RunSeconds(0.2f);
    EXPECT_FALSE(torch->isLightOn);
    EXPECT_FALSE(torch->targetLight->activeSelf());
    EXPECT_FALSE(torch->Trigger->activeSelf());
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(HintShown());

    torch->TurnOnLight();
    EXPECT_FALSE(torch->isLightOn) << "no advertisement is ready";
    // A refused request must not raise the count.
    EXPECT_EQ(Used(), 2);
    EXPECT_GE(LogIndex("[TorchSystem]: no ad ready"), 0);
}

TEST_F(TorchTest, WithNoFreeLightsTheHintShowsFromTheStartUnlessAdvertisementsAreRemoved) {
    for (const int removeAds : {0, 1}) {
        SCOPED_TRACE(removeAds);
        Preferences::SetInt(TorchSystem::kRemoveAdsKey, removeAds);
        LoadClearing();
        MakeTorch(0);
        EXPECT_EQ(HintShown(), removeAds == 0);
        // Gives the next value of removeAds a fresh game. The last SetUp leaves a fixture for the
        // TearDown that GoogleTest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(TorchTest, AFreeLightAskedForWithoutALightIsUsedUpAllTheSame) {
    LoadClearing();
    TorchSystem* torch = MakeTorch(2, false);
    torch->TurnOnLight();
    EXPECT_EQ(Used(), 1);
    EXPECT_FALSE(torch->isLightOn);
    EXPECT_FALSE(torch->Trigger->activeSelf());
}

TEST_F(TorchTest, TheLightGoingOutInTheFiresAreaCountsThePlayerOutsideUntilItWalksInAgain) {
    LoadClearing();
    TorchSystem* torch = MakeTorch(2);
    PlaceAt(kFire, 2);
    ASSERT_TRUE(GameController::instance->isInside);
    torch->TurnOnLight();
    RunSeconds(10.1f);
    ASSERT_FALSE(torch->isLightOn);
    EXPECT_FALSE(GameController::instance->isInside);
    RunSeconds(1.0f);
    EXPECT_FALSE(GameController::instance->isInside) << "standing in the area does not count";
    // Leaving ends the contact with the fire's area, and coming back begins a new one, which is
    // what sets isInside.
    PlaceAt({-5.0f, 0.0f, -5.0f}, 2);
    PlaceAt(kFire, 2);
    EXPECT_TRUE(GameController::instance->isInside);
}

// The torch's area alone, with no game around it.
class TorchTriggerTest : public testing_support::EngineTest {};

TEST_F(TorchTriggerTest, SwitchingTheAreaOffWithoutAGameControllerDoesNothing) {
    engine::GameObject* area = engine::GameObject::Create("Area");
    area->AddComponent<Veltrane::TorchTrigger>();
    Step();
    // GameController::instance is empty here, so the area must cope with that when it is switched
    // off. The step before gives the component a normal first frame.
    area->SetActive(false);
    Step();
    EXPECT_FALSE(GameController::instance);
}

}  // namespace
