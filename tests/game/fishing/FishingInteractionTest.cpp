// Fishing with a character's interaction: the rod in hand casts its float to
// the place, the cast's event splashes there, a place being fished keeps its
// fish, and a tool that is no rod is refused.

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/fishing/FishingPlaceBehavior.h"
#include "game/fishing/FishingRodToolBehavior.h"
#include "tests/game/tools/ToolsFixture.h"

using namespace Veltrane;

namespace {

// Fills in the rod template's object: the float hangs under it as a child and the line renderer
// sits on the rod itself. No line start point is set, so these tests check whether the line is on,
// not where it runs.
void BuildRod(engine::GameObject& root) {
    auto* tool = root.AddComponent<FishingRodToolBehavior>();
    tool->fishingFloat = engine::GameObject::Create("Float", root.transform())->transform();
    tool->lineRenderer = root.AddComponent<engine::LineRenderer>();
}

// Each test registers a tool for the fishing animation, makes a place, and lets the place start
// that animation on the shared interaction, which puts the tool in hand. GiveFishingTool has to
// come first, as it also initialises the interaction.
class FishingInteractionTest : public testing_support::ToolsFixture {
protected:
    void GiveFishingTool(engine::ObjectTemplate* tool) {
        data.animationsData.push_back({InteractionAnimationType::Fishing, &chopSwing, tool, nullptr});
        InitialiseInteraction(MakeCharacter());
    }
    FishingPlaceBehavior* Place() {
        engine::GameObject* object = engine::GameObject::Create("Place");
        // The place stays inactive until its fields and splash are set, so whatever runs on
        // activation finds them ready.
        object->SetActive(false);
        object->transform()->setPosition({4, 0, 0});
        auto* place = object->AddComponent<FishingPlaceBehavior>();
        place->interactionAnimationType = InteractionAnimationType::Fishing;
        place->catchParticleSystem =
            engine::GameObject::Create("Splash", object->transform())->AddComponent<engine::ParticleSystem>();
        // A splash that played by itself would make the later isPlaying checks meaningless.
        place->catchParticleSystem->main.playOnAwake = false;
        object->SetActive(true);
        return place;
    }

    engine::ObjectTemplate rod{"Fishing Rod", &BuildRod};
};

TEST_F(FishingInteractionTest, TheRodCastsItsFloatToThePlaceAndTheCastSplashesThere) {
    GiveFishingTool(&rod);
    FishingPlaceBehavior* place = Place();
    place->ActivateInteractionAnimation(interaction);
    auto* inHand = dynamic_cast<FishingRodToolBehavior*>(interaction.ActiveToolBehavior());
    ASSERT_NE(inHand, nullptr);
    EXPECT_EQ(inHand->TargetTransform(), place->MovingFishingPoint());
    EXPECT_EQ(inHand->fishingFloat->position(), place->MovingFishingPoint()->position());
    EXPECT_FALSE(place->catchParticleSystem->isPlaying());

    // The event goes to the interaction, not to the rod or the place, so one call has to reach
    // both: the place splashes and the rod shows its float and line.
    interaction.InvokeCustomEvent(FishingRodToolBehavior::EVENT_ENABLE_FISHING_FLOAT);
    EXPECT_TRUE(place->catchParticleSystem->isPlaying());
    EXPECT_TRUE(inHand->fishingFloat->gameObject()->activeSelf());
    EXPECT_TRUE(inHand->lineRenderer->enabled());
}

TEST_F(FishingInteractionTest, APlaceBeingFishedKeepsItsFishForAWholeLifetimeFromTheLatestStart) {
    GiveFishingTool(&rod);
    FishingPlaceBehavior* place = Place();
    // Equal bounds leave no room for chance: the lifetime is exactly 2 s.
    place->lifetime = {2.0f, 2.0f};
    place->Spawn(true);
    // 90 steps of 1/60 s are 1.5 s, so fishing starts with half a second of the first lifetime
    // left.
    Step(90, 1.0f / 60.0f);
    place->ActivateInteractionAnimation(interaction);
    Step(60, 1.0f / 60.0f);
    EXPECT_TRUE(place->IsActive()) << "2.5 s after the spawn, 1 s after fishing started";
    // 66 steps add 1.1 s, which makes 2.1 s since fishing started and passes the renewed 2 s.
    Step(66, 1.0f / 60.0f);
    EXPECT_FALSE(place->IsActive());
}

TEST_F(FishingInteractionTest, AToolInHandThatIsNoRodIsRefused) {
    engine::LogCapture log(false);
    // The axe is registered under the fishing animation, so it does come to hand, but it carries
    // no rod behaviour.
    GiveFishingTool(&axe);
    FishingPlaceBehavior* place = Place();
    place->ActivateInteractionAnimation(interaction);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "invalid cast"));
    interaction.InvokeCustomEvent(FishingRodToolBehavior::EVENT_ENABLE_FISHING_FLOAT);
    EXPECT_FALSE(place->catchParticleSystem->isPlaying()) << "the place never took up the cast";
}

}  // namespace
