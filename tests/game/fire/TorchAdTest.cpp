// A torch with its free lights used up asks the ad hub for a rewarded
// advertisement, and its reward lights it.

#include "engine/ui/Image.h"
#include "game/fire/TorchSystem.h"
#include "tests/game/ads/AdHubFixture.h"

namespace {

using ads_testing::kRewardedInter;
using Veltrane::TorchSystem;

class TorchAdTest : public ads_testing::AdHubTest {
protected:
    // A hub with the rewarded interstitial loaded, and a torch without free lights.
    TorchSystem* TorchWithReadyAd() {
        MakeHub();
        StartAndInitialise();
        network->SucceedLoad(kRewardedInter);
        Frames(1);
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* object = engine::GameObject::Create("Torch");
        auto* torch = object->AddComponent<TorchSystem>();
        torch->FreeChance = 0;
        torch->targetLight = engine::GameObject::Create("Light", object->transform());
        torch->timerFillImage = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
        Frames(1);
        return torch;
    }
};

TEST_F(TorchAdTest, TheRewardLightsTheTorchEvenWithForcedAdvertisementsOff) {
    for (const int removeAds : {0, 1}) {
        SCOPED_TRACE(removeAds);
        engine::Preferences::SetInt(TorchSystem::kRemoveAdsKey, removeAds);
        TorchSystem* torch = TorchWithReadyAd();
        torch->TurnOnLight();
        ASSERT_EQ(network->log().CallsOf("ShowInterstitial").size(), 1u);
        EXPECT_FALSE(torch->isLightOn) << "not before the advertisement closes";
        network->Hide(kRewardedInter);
        Frames(1);
        EXPECT_TRUE(torch->isLightOn);
        EXPECT_GT(torch->timer, torch->lightDuration - kDt - 0.01f) << "a whole light";
        EXPECT_EQ(engine::Preferences::GetInt(TorchSystem::kFreeChanceKey), 0) << "a paid light counts nothing";
        TearDown();
        SetUp();
    }
}

}  // namespace
