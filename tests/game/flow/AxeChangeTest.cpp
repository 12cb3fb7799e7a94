// The axe reward zone: the 3 s stay, the rewarded ad through the fake network,
// the picture it puts on the axe, and what leaving the zone cancels.

#include <array>

#include "engine/physics/SphereCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/flow/AxeChange.h"
#include "game/flow/GamePanelController.h"
#include "tests/game/ads/AdHubFixture.h"

namespace {

using ads_testing::kRewardedInter;
using Trigger = engine::Component::TriggerPhase;

// Build makes the whole scene, then the tests drive the zone by handing it trigger contacts and
// letting frames pass. The outcome is read in three places: the material's texture for the reward,
// the fake network's log for offers, and the claim panel for the prompt. Frames are a quarter of a
// second long, so the 3 s wait takes twelve.
class AxeChangeTest : public ads_testing::AdHubTest {
protected:
    // A zone giving picture 1 of three, a player's collider, the claim
    // prompt, and a hub with its rewarded interstitial loaded.
    void Build(int removeAds) {
        // Written before the zone exists. With 1 the zone rewards on entry without an ad; with 0
        // it goes through the wait and the offer.
        engine::Preferences::SetInt(AxeChange::kRemoveAdsKey, removeAds);
        MakeHub();
        {
            engine::Engine::BuildScope scope(*engine);
            zone = engine::GameObject::Create("Zone")->AddComponent<AxeChange>();
            zone->targetMaterial = &material;
            for (engine::Sprite& picture : pictures) zone->spriteArray.push_back(&picture);
            // Not the first picture, so a normal reward can be told from the fallback to index 0.
            zone->spriteIndex = 1;
            engine::GameObject* player = engine::GameObject::Create("Player");
            // The tag is what sets this collider apart from the worker's, which gets none.
            player->setTag("Player");
            playerCollider = player->AddComponent<engine::SphereCollider>();
            otherCollider = engine::GameObject::Create("Worker")->AddComponent<engine::SphereCollider>();
            auto* panels = engine::GameObject::Create("Panels")->AddComponent<Veltrane::GamePanelController>();
            panels->claim = engine::GameObject::Create("Claim");
            panels->claim->SetActive(false);
        }
        StartAndInitialise();
        // The load is answered only after the start, and the frame that follows lets the hub take
        // up the result.
        network->SucceedLoad(kRewardedInter);
        Frames(1);
    }
    void Enter() { zone->DeliverTrigger(Trigger::Begin, *playerCollider); }
    void Leave() { zone->DeliverTrigger(Trigger::End, *playerCollider); }
    // The rewarded interstitial is logged under the same call name as a plain one, so this counts
    // both.
    size_t Offers() const { return network->log().CallsOf("ShowInterstitial").size(); }
    static bool ClaimShown() { return Veltrane::GamePanelController::instance->claim->activeSelf(); }

    engine::Material material{"Axe"};
    // Each picture has a texture of its own, so comparing texture addresses tells which picture
    // was applied.
    std::array<engine::Texture, 3> textures{};
    std::array<engine::Sprite, 3> pictures{engine::Sprite{"Gold", {}, &textures[0]},
                                           engine::Sprite{"Frost", {}, &textures[1]},
                                           engine::Sprite{"Ember", {}, &textures[2]}};
    AxeChange* zone = nullptr;
    engine::SphereCollider* playerCollider = nullptr;
    engine::SphereCollider* otherCollider = nullptr;
};

TEST_F(AxeChangeTest, WithForcedAdsOffTheLookChangesTheMomentThePlayerComesIn) {
    Build(1);
    zone->DeliverTrigger(Trigger::Begin, *otherCollider);
    EXPECT_EQ(material.mainTexture(), nullptr) << "only the player counts";
    Enter();
    EXPECT_EQ(material.mainTexture(), &textures[1]);
    EXPECT_TRUE(log->Contains("✅ Reward Applied: Sprite 1 set!"));
    EXPECT_FALSE(ClaimShown()) << "no prompt";
    EXPECT_EQ(Offers(), 0u);
}

TEST_F(AxeChangeTest, AStayOfThreeSecondsOffersTheRewardedAdOnceAndItsRewardChangesTheLook) {
    Build(0);
    Enter();
    EXPECT_TRUE(ClaimShown());
    Frames(11);  // 2.75 s
    EXPECT_EQ(Offers(), 0u);
    // The twelfth frame completes 3 s.
    Frames(1);
    ASSERT_EQ(Offers(), 1u);
    EXPECT_EQ(material.mainTexture(), nullptr) << "not before the reward";
    EXPECT_FALSE(ClaimShown()) << "the prompt shows for 3 s";
    // Closing the ad brings the reward, which is looked for one frame later.
    network->Hide(kRewardedInter);
    Frames(1);
    EXPECT_EQ(material.mainTexture(), &textures[1]);

    Enter();  // a second contact within the same stay
    // 16 frames are 4 s, longer than a full wait, so a second wait started by this contact would
    // have ended.
    Frames(16);
    EXPECT_EQ(Offers(), 1u) << "one offer per stay";
}

TEST_F(AxeChangeTest, LeavingWithinTheWaitCancelsItAndComingBackStartsAFreshOne) {
    Build(0);
    Enter();
    Frames(8);  // 2 s
    Leave();
    EXPECT_FALSE(ClaimShown());
    Enter();
    // 4 s after the first entry but only 2 s after the second, so a first wait still running would
    // have made its offer by now.
    Frames(8);
    EXPECT_EQ(Offers(), 0u) << "the first wait was cancelled";
    // One more second completes 3 s from the second entry.
    Frames(4);
    EXPECT_EQ(Offers(), 1u);
}

TEST_F(AxeChangeTest, OfflineTheOfferIsSpentWithoutAReward) {
    Build(0);
    // The connection goes after the ad has loaded, so it is the missing network and not a missing
    // ad that stops the offer.
    engine::Application::SetInternetReachability(engine::InternetReachability::NotReachable);
    Enter();
    Frames(20);
    EXPECT_EQ(Offers(), 0u);
    // The flag is set although the look did not change: it marks the stay's one offer as used, not
    // a reward received.
    EXPECT_TRUE(zone->rewardGiven);
    EXPECT_EQ(material.mainTexture(), nullptr);
}

TEST_F(AxeChangeTest, TheRewardFallsBackToTheFirstPictureAndWarnsWithoutItsMaterial) {
    Build(1);
    // Index 7 lies outside the three pictures. GiveReward writes 0 back to the field as well as
    // using the first picture.
    zone->spriteIndex = 7;
    zone->GiveReward();
    EXPECT_EQ(zone->spriteIndex, 0);
    EXPECT_EQ(material.mainTexture(), &textures[0]);
    // With the material gone the call must only warn, not fail.
    zone->targetMaterial.reset();
    zone->GiveReward();
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning, "⚠️ AxeChange: Target material or sprite array not assigned!"));
}

}  // namespace
