// Fishing: the share of places kept active, catches and the used-up place's
// rest, and the rod's line and float.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingPlaceBehavior.h"
#include "game/fishing/FishingRodToolBehavior.h"
#include "game/workers/FishingTask.h"
#include "tests/game/chests/ChestsFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// Place builds a place and keeps it in the places list, which ActiveCount and FirstActive search.
// The tests then bring it into play through AddFishingPlace or OnGroundOpen, and the controller
// decides how many are active at once. Time moves only through Run, so every rest, lifetime and
// fish flight is measured in the seconds given there.
class FishingTest : public ChestsFixture {
protected:
    void SetUp() override {
        ChestsFixture::SetUp();
        controller = engine::GameObject::Create("Game Controller")->AddComponent<FishingController>();
        controller->Initialise();
    }

    // A place on open ground, registered with the controller.
    FishingPlaceBehavior* Place(float x, int hitsToDestroy = 10, float respawn = 5.0f) {
        engine::GameObject* object = engine::GameObject::Create("Place " + std::to_string(places.size() + 1));
        // Inactive while it is put together, so that activation finds the float point, the visuals
        // and the numbers already set.
        object->SetActive(false);
        object->transform()->setPosition({x, 0, 5});
        engine::GameObject* point = engine::GameObject::Create("Float Point", object->transform());
        // The float point lies one unit ahead of the place, so a place at x has its float at (x,
        // 0, 6).
        point->transform()->setLocalPosition({0, 0, 1});
        engine::GameObject* visuals = engine::GameObject::Create("Visuals", object->transform());
        auto* place = object->AddComponent<FishingPlaceBehavior>();
        place->interactionAnimationType = InteractionAnimationType::Fishing;
        place->fishingPointTransform = point->transform();
        place->visualsParticleSystem = visuals->AddComponent<engine::ParticleSystem>();
        place->hitsToDestroy = hitsToDestroy;
        place->respawnDuration = respawn;
        place->dropRate = 0;
        object->SetActive(true);
        places.push_back(place);
        return place;
    }
    int ActiveCount() const {
        // Counts over the test's own list and not the controller's, so a place that was hidden and
        // unregistered is still looked at.
        return static_cast<int>(std::count_if(places.begin(), places.end(), [](auto* p) { return p->IsActive(); }));
    }
    // Goes by order of creation and gives null when no place is active, so the tests check the
    // active count before they use the result.
    FishingPlaceBehavior* FirstActive() const {
        for (FishingPlaceBehavior* p : places)
            if (p->IsActive()) return p;
        return nullptr;
    }

    FishingController* controller = nullptr;
    std::vector<FishingPlaceBehavior*> places;
};

TEST_F(FishingTest, TheActiveShareIsRoundedHalfToEvenAndNeverBelowOne) {
    struct Case {
        float percent;
        int count;
        int target;
    };
    // Half of 5 is 2.5 and goes down to 2, while half of 7 is 3.5 and goes up to 4. Half of 1 and
    // a tenth of 5 are both 0.5, which rounds to 0 and is lifted to 1.
    const Case cases[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {0.5f, 1, 1}, {0.1f, 5, 1}, {0.5f, 6, 3}, {1.0f, 4, 4}};
    for (const Case& c : cases) {
        // TargetCount is static but follows the share set on the controller, so the share has to
        // be set before each call.
        controller->spawnPercent = c.percent;
        EXPECT_EQ(FishingController::TargetCount(c.count), c.target) << c.percent << " of " << c.count;
    }
}

TEST_F(FishingTest, TheLoadedWorldStartsItsShareAndPlacesOpeningLaterTopItUp) {
    // With false the places are only registered; none starts until SpawnFishingPlaces is called.
    for (int i = 0; i < 5; ++i) FishingController::AddFishingPlace(Place(static_cast<float>(i * 4)), false);
    EXPECT_EQ(ActiveCount(), 0);
    controller->SpawnFishingPlaces();
    EXPECT_EQ(ActiveCount(), 2) << "half of five, halves to even";

    // With true the controller tops up at once: the sixth place raises the target from 2 to 3.
    Place(20)->OnGroundOpen(true);
    EXPECT_EQ(ActiveCount(), 3) << "half of six";
    Place(24)->OnGroundOpen(true);
    EXPECT_EQ(ActiveCount(), 4) << "3.5 of seven rounds to 4";

    FishingPlaceBehavior* active = FirstActive();
    // Hiding the ground takes the place out of the register, 7 down to 6, and switches its object
    // off.
    active->OnGroundHidden(true);
    EXPECT_EQ(FishingController::registeredFishingPlaces.size(), 6u);
    EXPECT_FALSE(active->gameObject()->activeSelf());
}

TEST_F(FishingTest, FiveCatchesToDestroyTakeSixAndEachFishFliesToTheCatcher) {
    // With the whole share active, the only place is sure to be started.
    controller->spawnPercent = 1.0f;
    FishingPlaceBehavior* place = Place(0, 5, 5.0f);
    place->OnGroundOpen(true);
    ASSERT_TRUE(place->IsActive());
    ASSERT_NE(place->Task(), nullptr);
    EXPECT_TRUE(place->Task()->IsActive()) << "workers may fish here";
    ChestsHitter* worker = Hitter({0, 0, 2}, true);

    int catches = 0;
    // The limit of 20 turns a place that is never used up into a failed count instead of an
    // endless loop.
    while (place->IsActive() && catches < 20) {
        place->GetHit(worker->transform()->position(), true, worker);
        ++catches;
        // Waits a little longer than the flight, so each fish has arrived before the next hit.
        Run(FishingPlaceBehavior::kCatchFlightDuration + 0.05f);
    }
    // Each catch takes a fifth off a stock of 1. After five of them a tiny positive rest remains,
    // and it needs a sixth catch.
    EXPECT_EQ(catches, 6) << "1 - 5 x 0.2 leaves a rest in single precision";
    EXPECT_EQ(worker->taken, std::vector<std::int32_t>(6, 1)) << "a drop rate below 1 gives one fish";
    EXPECT_EQ(place->MovingFishingPoint()->position(), place->fishingPointTransform->position())
        << "the point is back under the float";
    EXPECT_FALSE(place->visualsParticleSystem->isEmitting());
    EXPECT_FALSE(place->Task()->IsActive());

    place->GetHit({0, 0, 2}, true, worker);
    EXPECT_EQ(worker->taken.size(), 6u) << "a used-up place gives nothing";
}

TEST_F(FishingTest, AUsedUpPlaceRestsForItsRespawnTimeEvenWhenOthersHandOverMeanwhile) {
    // 0.67 of 3 is 2.01, which rounds to 2, so one place is left over to take its turn.
    controller->spawnPercent = 0.67f;
    for (int i = 0; i < 3; ++i) Place(static_cast<float>(i * 4), 1, 5.0f)->OnGroundOpen(true);
    ASSERT_EQ(ActiveCount(), 2);
    FishingPlaceBehavior* usedUp = FirstActive();
    // One hit is enough, as these places are made with hitsToDestroy 1. The hit may come without a
    // catcher.
    usedUp->GetHit({0, 0, 0}, true, nullptr);
    EXPECT_FALSE(usedUp->IsActive());
    EXPECT_FALSE(usedUp->CanBeRespawn());

    // Four rounds of 1 s stay within the 5 s rest. Despawning the others in each round makes the
    // controller look for a replacement, and the resting place must not be chosen.
    for (int round = 0; round < 4; ++round) {
        for (FishingPlaceBehavior* p : places)
            if (p != usedUp && p->IsActive()) p->Despawn();
        EXPECT_FALSE(usedUp->IsActive());
        Run(1.0f);
    }
    EXPECT_EQ(ActiveCount(), 1) << "each hand-over started another place";
    // 4 s and 1.1 s make 5.1 s, just past the rest, so the count can return to its target of 2.
    Run(1.1f);
    EXPECT_EQ(ActiveCount(), 2) << "the rest over, a place started again";
}

TEST_F(FishingTest, ALifetimeEndingHandsTheFishToAnotherPlace) {
    // Half of two places is a target of one, so one place always waits for the other's lifetime to
    // end.
    controller->spawnPercent = 0.5f;
    for (int i = 0; i < 2; ++i) {
        FishingPlaceBehavior* place = Place(static_cast<float>(i * 4));
        place->lifetime = {2.0f, 2.0f};
        place->OnGroundOpen(true);
    }
    ASSERT_EQ(ActiveCount(), 1);
    // Just past the 2 s lifetime and well before a successor's own 2 s are over.
    Run(2.05f);
    EXPECT_EQ(ActiveCount(), 1) << "the activity moved, none was lost";
}

TEST_F(FishingTest, TheRodLetsGoOfItsFloatAndShowsTheLineWhileTheCastSaysSo) {
    engine::GameObject* rodObject = engine::GameObject::Create("Rod", player->transform());
    engine::GameObject* tip = engine::GameObject::Create("Tip", rodObject->transform());
    // The tip is set apart from the rod's origin, so the line's first point shows which of the two
    // it follows.
    tip->transform()->setLocalPosition({0, 2, 0});
    engine::GameObject* bobber = engine::GameObject::Create("Float", rodObject->transform());
    auto* rod = rodObject->AddComponent<FishingRodToolBehavior>();
    rod->lineStartPoint = tip->transform();
    rod->fishingFloat = bobber->transform();
    rod->lineRenderer = rodObject->AddComponent<engine::LineRenderer>();
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->setPosition({3, 0, 3});

    // The test calls the rod's hooks itself, in the order of use: enabled, given a target, then
    // the cast's events. Enabling hides both the float and the line.
    rod->OnToolEnabled();
    EXPECT_FALSE(bobber->activeSelf());
    EXPECT_FALSE(rod->lineRenderer->enabled());
    rod->SetTargetTransform(target->transform());
    // The float leaves the rod's hierarchy, so it stays at the target when the hand moves. It is
    // placed there at once, while still hidden.
    EXPECT_EQ(bobber->transform()->parent(), nullptr);
    EXPECT_EQ(bobber->transform()->position(), (Vector3{3, 0, 3}));

    rod->OnCustomEventInvoked(FishingRodToolBehavior::EVENT_ENABLE_FISHING_FLOAT);
    EXPECT_TRUE(bobber->activeSelf());
    EXPECT_TRUE(rod->lineRenderer->enabled());
    // The line's points are read after some frames have run: point 0 is the tip, point 1 the
    // float.
    Run(0.05f);
    ASSERT_EQ(rod->lineRenderer->positionCount(), 2);
    EXPECT_EQ(rod->lineRenderer->GetPosition(0), tip->transform()->position());
    EXPECT_EQ(rod->lineRenderer->GetPosition(1), (Vector3{3, 0, 3}));
    // An event name the rod does not know leaves the float as it is.
    rod->OnCustomEventInvoked("Splash");
    EXPECT_TRUE(bobber->activeSelf());
    rod->OnCustomEventInvoked(FishingRodToolBehavior::EVENT_DISABLE_FISHING_FLOAT);
    EXPECT_FALSE(bobber->activeSelf());

    // The float is no longer a child of the rod, so destroying the rod's object would not take it
    // along by hierarchy; the rod has to see to it. The Ref turns false once the float is
    // destroyed.
    engine::Ref<engine::GameObject> floatObject = bobber;
    engine::Object::Destroy(rodObject);
    Run(0.05f);
    EXPECT_FALSE(floatObject) << "the float goes with the rod";
}

}  // namespace
