/*
 * Checks how a harvested source loses health, breaks stages, logs its drops, grows back and reacts
 * to gathering upgrades. MakeSource builds an object tree while it is inactive, then activates it,
 * so the source wakes with its settings in place. From there the tests drive it with Hit,
 * OnGatheringUpgraded and StepSeconds, and read the outcome from Health, IsActive, the stages and
 * the log. The fixture replaces the tween object around every test, so animation state does not
 * carry over between them. Time moves only when a test steps it, which lets the checks sit just
 * before and just after a deadline.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/sources/ResourceHarvestStageData.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/sources/ResourceVisualStage.h"
#include "game/upgrades/GatheringUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::Vector3;
using Veltrane::CurrencyType;
using Veltrane::Resource;
using Veltrane::ResourcesList;
using Veltrane::ResourceSourceBehavior;
using Veltrane::ResourceVisualStage;

// Tests fill this with designated initializers, which must follow the order of the fields here;
// moving a field breaks the calls that name it out of order. A field left out keeps its default,
// so a plain source takes 10 hits, has no stages of its own and drops nothing.
struct SourceSettings {
    int hitsToDestroy = 10;
    std::vector<int> stageIds = {};
    ResourcesList drop = {};
    int dropRate = 1;
    float respawnDuration = 5.0f;
    // One data object is handed to every stage of the source. Tests that follow flying pieces or
    // the delayed reset supply one; the others leave it null.
    std::shared_ptr<const Veltrane::ResourceHarvestStageData> stageData = nullptr;
    Vector3 visualsScale{1, 1, 1};
    bool bounceOnHit = false;
};

class ResourceSourceBehaviorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Dropping an existing tween object first means the one created next is the one this test
        // runs on. The base SetUp has to come before both, since they work on engine objects.
        Veltrane::Tween::DestroyObject();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
    }
    void TearDown() override {
        // Mirrors SetUp in reverse: the tween goes while the engine fixture is still up.
        Veltrane::Tween::DestroyObject();
        EngineTest::TearDown();
    }

    // A source woken with its stages, each stage with two pieces.
    ResourceSourceBehavior* MakeSource(const SourceSettings& settings) {
        engine::GameObject* root = engine::GameObject::Create("Tree");
        // Keeps the components added below from waking too early. Waking sorts the stages, shares
        // out the drop and corrects the drop rate, so it must find the fields already filled in;
        // the activation at the end triggers it.
        root->SetActive(false);
        root->transform()->setLocalScale(settings.visualsScale);
        for (int id : settings.stageIds) {
            // Stages are created in the order the test lists them, not by id, so a list such as
            // {2, 3, 1} exercises the sorting done on waking.
            engine::GameObject* stageObject =
                engine::GameObject::Create("Stage " + std::to_string(id), root->transform());
            auto* stage = stageObject->AddComponent<ResourceVisualStage>();
            stage->id = id;
            stage->data = settings.stageData;
            for (int piece = 0; piece < 2; ++piece)
                engine::GameObject::Create("Piece", stageObject->transform())->AddComponent<engine::MeshRenderer>();
        }
        auto* source = root->AddComponent<ResourceSourceBehavior>();
        source->hitsToDestroy = settings.hitsToDestroy;
        source->drop = settings.drop;
        source->dropRate = settings.dropRate;
        source->respawnDuration = settings.respawnDuration;
        source->bounceOnHit = settings.bounceOnHit;
        root->SetActive(true);
        return source;
    }

    // Looks a stage up by id because the source keeps its stages sorted from the highest id, so
    // position and id differ. An id that was not in stageIds gives null, and the callers
    // dereference the result without checking.
    static ResourceVisualStage* StageWithId(ResourceSourceBehavior& source, int id) {
        for (const auto& stage : source.HarvestStages())
            if (stage->id == id) return stage.get();
        return nullptr;
    }

    // Uses the same arguments for every hit, so differences between tests come from the settings,
    // the upgrades and the time elapsed.
    static void Hit(ResourceSourceBehavior& source) { source.GetHit({0, 0, -1}, true, nullptr); }
};

// Damage per hit is gathering / hitsToDestroy, so 10 at a gathering of 2 removes 0.2 a hit, the
// same as 5 at 1. At 0.1 a hit the rounding falls the other way: the tenth subtraction lands
// slightly below 0, and 10 hits are enough. Computing health in double precision or from a hit
// counter would change these counts.
TEST_F(ResourceSourceBehaviorTest, HitsToEmptyASourceFollowSinglePrecision) {
    struct Case {
        int hitsToDestroy;
        float gathering;
        int hits;
    };
    // Subtracting 0.2 five times leaves a residue just above 0, so 5 hits to
    // destroy take 6, as do 10 at a doubled gathering.
    const Case cases[] = {{10, 1.0f, 10}, {10, 2.0f, 6}, {5, 1.0f, 6}, {3, 1.0f, 3}, {7, 1.0f, 8}};
    for (const Case& c : cases) {
        ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = c.hitsToDestroy});
        source->OnGatheringUpgraded(c.gathering);
        int hits = 0;
        // The cap of 100 lies far above the largest expected count, so a source that fails to
        // empty ends as a failed comparison instead of an endless loop.
        while (source->IsActive() && hits < 100) {
            Hit(*source);
            ++hits;
        }
        EXPECT_EQ(hits, c.hits) << c.hitsToDestroy << " hits to destroy at gathering " << c.gathering;
        // An exact comparison works here because health is clamped: the last hit may overshoot 0,
        // yet the stored value is 0 itself.
        EXPECT_EQ(source->Health(), 0.0f);
    }
}

// Wood 10 over three stages gives 3 each, and the 1 left over goes to the highest id as an entry
// of its own. Stone 1 divides to 0 each, so the lower stages get no Stone entry and the highest id
// takes the remainder. At 0.1 a hit, health passes 2/3 on hit 4 (about 0.6), 1/3 on hit 7 (about
// 0.3) and reaches 0 on hit 10.
TEST_F(ResourceSourceBehaviorTest, StagesBreakOneByOneFromTheLowestIdAndEachThrowsItsShare) {
    ResourceSourceBehavior* source = MakeSource(
        {.stageIds = {2, 3, 1}, .drop = {{CurrencyType::Wood, 10}, {CurrencyType::Stone, 1}}, .dropRate = 2});

    ASSERT_EQ(source->HarvestStages().size(), 3u);
    EXPECT_EQ(source->HarvestStages()[0]->id, 3) << "sorted from the highest id";
    EXPECT_EQ(StageWithId(*source, 3)->Drop,
              (ResourcesList{{CurrencyType::Wood, 3}, {CurrencyType::Wood, 1}, {CurrencyType::Stone, 1}}));
    EXPECT_EQ(StageWithId(*source, 2)->Drop, (ResourcesList{{CurrencyType::Wood, 3}}));
    EXPECT_EQ(StageWithId(*source, 1)->Drop, (ResourcesList{{CurrencyType::Wood, 3}}));
    EXPECT_FLOAT_EQ(StageWithId(*source, 1)->HealthThreshold(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(StageWithId(*source, 3)->HealthThreshold(), 0.0f);

    // Indexed by stage id, so slot 0 stays unused. A 0 means not broken yet, which lets the loop
    // record just the first hit after which a stage is hidden.
    std::vector<int> brokenOnHit(4, 0);
    for (int hit = 1; hit <= 10; ++hit) {
        // Without clearing, the "3 Wood" line written when an earlier stage broke would satisfy
        // the check made at hit 10.
        log->Clear();
        Hit(*source);
        for (int id = 1; id <= 3; ++id)
            if (brokenOnHit[id] == 0 && !StageWithId(*source, id)->IsShown()) brokenOnHit[id] = hit;
        if (hit == 4) {
            EXPECT_TRUE(log->Contains("[ResourceSource]: Tree drops 3 Wood"));
        }
        if (hit == 10) {
            // Each entry by itself: 3 Wood in one piece at 2 a piece, then 1
            // Wood and 1 Stone.
            EXPECT_TRUE(log->Contains("[ResourceSource]: Tree drops 3 Wood"));
            EXPECT_TRUE(log->Contains("[ResourceSource]: Tree drops 1 Wood"));
            EXPECT_TRUE(log->Contains("[ResourceSource]: Tree drops 1 Stone"));
            EXPECT_TRUE(log->Contains("[ResourceSource]: Tree is emptied"));
        }
    }
    EXPECT_EQ(brokenOnHit[1], 4);
    EXPECT_EQ(brokenOnHit[2], 7);
    EXPECT_EQ(brokenOnHit[3], 10);
}

// The first hit takes 1/5 and breaks nothing, since 0.8 is above the highest threshold of 2/3. The
// second takes 2.5/5 and drops health to 0.3, past both 2/3 and 1/3, so two stages must break in
// the same call while the one with threshold 0 stays.
TEST_F(ResourceSourceBehaviorTest, OneHitCanBreakSeveralStages) {
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 5, .stageIds = {1, 2, 3}});
    Hit(*source);
    ASSERT_FLOAT_EQ(source->Health(), 0.8f);
    source->OnGatheringUpgraded(2.5f);  // the damage becomes 0.5, the lost health stays lost
    Hit(*source);
    EXPECT_NEAR(source->Health(), 0.3f, 1e-6f);
    EXPECT_FALSE(StageWithId(*source, 1)->IsShown());
    EXPECT_FALSE(StageWithId(*source, 2)->IsShown());
    EXPECT_TRUE(StageWithId(*source, 3)->IsShown());
}

TEST_F(ResourceSourceBehaviorTest, ASourceWithoutStagesGetsOneEmptyStageHoldingTheWholeDrop) {
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 2, .drop = {{CurrencyType::Stone, 4}}});
    ASSERT_EQ(source->HarvestStages().size(), 1u);
    EXPECT_EQ(source->HarvestStages()[0]->gameObject()->name(), "Empty Stage");
    EXPECT_EQ(source->HarvestStages()[0]->Drop, (ResourcesList{{CurrencyType::Stone, 4}}));
    // MakeSource creates the root without a parent, so this one was inserted on waking. Code that
    // wants to place the source in the world moves this parent, as the audio test does.
    EXPECT_EQ(source->transform()->parent()->gameObject()->name(), "RotatingParent");
}

// The piece count is amount / rate rounded down but at least 1, and the last piece absorbs the
// remainder, so the pieces add up to the amount. For 7 at 2 that is three pieces, 2 + 2 + 3; for 1
// at 2 it is a single piece of 1. A rate of 0 is treated as 1, which also avoids dividing by zero.
TEST_F(ResourceSourceBehaviorTest, PiecesOfAnEntryAtTheDropRate) {
    struct Case {
        int amount;
        int rate;
        std::vector<int> pieces;
    };
    const Case cases[] = {{7, 2, {2, 2, 3}}, {3, 2, {3}}, {1, 2, {1}}, {4, 0, {1, 1, 1, 1}}, {5, 5, {5}}};
    for (const Case& c : cases)
        EXPECT_EQ(ResourceSourceBehavior::SplitIntoPieces(c.amount, c.rate), c.pieces) << c.amount << " at " << c.rate;

    // A drop rate of 0 in data behaves as 1.
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 1, .drop = {{CurrencyType::Wood, 2}}, .dropRate = 0});
    // The field itself is corrected on waking, so later readers see 1 as well.
    EXPECT_EQ(source->dropRate, 1);
}

// With a duration of 2 s, the check at 1.9 s finds the stages still hidden and the one at 2.1 s
// finds them shown. Another 0.35 s outlasts the growth.
TEST_F(ResourceSourceBehaviorTest, AnEmptiedSourceGrowsBackAfterItsDurationAndIsHittableAfterTheGrowth) {
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 2, .stageIds = {1, 2}, .respawnDuration = 2.0f});
    Hit(*source);
    Hit(*source);
    ASSERT_FALSE(source->IsActive());

    Hit(*source);  // a hit on an emptied source changes nothing
    EXPECT_EQ(source->Health(), 0.0f);

    StepSeconds(1.9f);
    EXPECT_FALSE(StageWithId(*source, 1)->IsShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(StageWithId(*source, 1)->IsShown());
    EXPECT_TRUE(StageWithId(*source, 2)->IsShown());
    // Health is refilled when the growth begins, but the source becomes active when it ends. Full
    // health therefore does not mean that a hit will count; IsActive decides that, as the ignored
    // hit below shows.
    EXPECT_EQ(source->Health(), 1.0f);
    EXPECT_FALSE(source->IsActive()) << "the growth takes 0.3 s";
    Hit(*source);
    EXPECT_EQ(source->Health(), 1.0f);

    StepSeconds(0.35f);
    EXPECT_TRUE(source->IsActive());
    EXPECT_EQ(StageWithId(*source, 1)->transform()->localScale(), Vector3(1, 1, 1));
}

// Each hit takes 0.25 and stage 1 breaks at 0.5, where reaching the threshold is enough. After the
// third hit 0.8 s pass, which is 1.6 s after the second, so a timer that was not restarted by the
// hit would already have refilled the source. The last 0.3 s bring the wait to 1.1 s, past the
// duration of 1 s.
TEST_F(ResourceSourceBehaviorTest, ADamagedSourceLeftAloneRegrowsButOneHitRecentlyDoesNot) {
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 4, .stageIds = {1, 2}, .respawnDuration = 1.0f});
    Hit(*source);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(source->Health(), 0.75f) << "no stage broke yet: no regrowth";

    Hit(*source);
    ASSERT_FALSE(StageWithId(*source, 1)->IsShown());
    StepSeconds(0.8f);
    Hit(*source);  // keeps it from regrowing
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(source->Health(), 0.25f);
    StepSeconds(0.3f);
    EXPECT_EQ(source->Health(), 1.0f);
    EXPECT_TRUE(StageWithId(*source, 1)->IsShown());
}

TEST_F(ResourceSourceBehaviorTest, TheFirstHitOfAWholeSourceIsToldOnceAndAgainAfterRegrowth) {
    int told = 0;
    // The event is static, shared by all sources, so a listener can be added before the source
    // exists.
    ResourceSourceBehavior::OnFirstTimeHit.Add([&] { ++told; });
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 2, .respawnDuration = 1.0f});
    Hit(*source);
    Hit(*source);
    EXPECT_EQ(told, 1);
    // Covers the 1 s duration plus the 0.3 s growth; a hit during the growth would not land and so
    // would not be told.
    StepSeconds(1.5f);
    ASSERT_TRUE(source->IsActive());
    Hit(*source);
    EXPECT_EQ(told, 2);
}

// Regrowth at 0.5 s overtakes the reset due at 1.1 s. The stage must then put its pieces back at
// once and cancel the pending reset, or that reset would hide a stage the player can already hit
// again.
TEST_F(ResourceSourceBehaviorTest, ARegrowthShorterThanTheStageResetLeavesNoStageInvisible) {
    auto data = std::make_shared<Veltrane::ResourceHarvestStageData>();  // the reset comes 1.1 s after breaking
    ResourceSourceBehavior* source =
        MakeSource({.hitsToDestroy = 1, .stageIds = {1}, .respawnDuration = 0.5f, .stageData = data});
    ResourceVisualStage* stage = StageWithId(*source, 1);
    ASSERT_EQ(stage->ChunkCount(), 2u);
    Hit(*source);
    EXPECT_TRUE(stage->IsResetPending());
    EXPECT_EQ(stage->transform()->childCount(), 0) << "the pieces fly free";

    StepSeconds(0.6f);
    EXPECT_TRUE(stage->IsShown());
    EXPECT_FALSE(stage->IsResetPending());
    EXPECT_EQ(stage->transform()->childCount(), 2) << "the pieces were put back before showing";
    // Brings the total to 1.6 s, beyond the moment the cancelled reset would have fired.
    StepSeconds(1.0f);
    EXPECT_TRUE(stage->IsShown());
    EXPECT_TRUE(stage->gameObject()->activeSelf()) << "no pending reset hides the stage after regrowth";
}

// One hit of two leaves health at 0.5, so stage 1 breaks while the source stays active. The
// default respawn of 5 s is far off when the checks end at 1.2 s, so the pieces come home through
// the reset and not through regrowth.
TEST_F(ResourceSourceBehaviorTest, BrokenPiecesFlyAndShrinkThenTheStageIsResetOutOfSight) {
    auto data = std::make_shared<Veltrane::ResourceHarvestStageData>();
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 2, .stageIds = {1, 2}, .stageData = data});
    ResourceVisualStage* stage = StageWithId(*source, 1);
    // Fetched before the hit, because breaking detaches the piece and the stage can no longer hand
    // it out.
    engine::Transform* piece = stage->transform()->GetChild(0);
    Hit(*source);
    EXPECT_EQ(piece->parent(), nullptr);
    StepSeconds(0.5f);
    EXPECT_TRUE(stage->IsGravityRunning());
    // Without a parent the local position is the world position, so this measures distance from
    // the world origin.
    EXPECT_GT(piece->localPosition().magnitude(), 0.5f) << "thrown";
    StepSeconds(0.7f);
    EXPECT_FALSE(stage->gameObject()->activeSelf());
    EXPECT_FALSE(stage->IsGravityRunning());
    EXPECT_EQ(piece->parent(), stage->transform());
    EXPECT_EQ(piece->localScale(), Vector3(1, 1, 1));
}

// The tween's target is a fixed scale of 1, not the scale found on waking: a source that wakes at
// 2 is at 1 once the 0.2 s have passed, with or without the bounce. With the bounce the scale is
// already 1.8 when the hit returns, before time has moved.
TEST_F(ResourceSourceBehaviorTest, TheHitTweenEndsAtScaleOneWhateverTheScaleAtWake) {
    for (bool bounce : {false, true}) {
        ResourceSourceBehavior* source = MakeSource({.visualsScale = {2, 2, 2}, .bounceOnHit = bounce});
        Hit(*source);
        if (bounce) {
            EXPECT_EQ(source->transform()->localScale(), Vector3(1.8f, 1.8f, 1.8f));
        }
        StepSeconds(0.2f);
        EXPECT_EQ(source->transform()->localScale(), Vector3(1, 1, 1)) << "bounce " << bounce;
    }
}

// No upgrades controller is set up here, so looking up the gathering upgrade fails. That is logged
// as an error, and the damage falls back to 1/4 times 1.
TEST_F(ResourceSourceBehaviorTest, WithoutAGatheringUpgradeTheMultiplierIsOne) {
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 4});
    EXPECT_FLOAT_EQ(source->DamagePerHit(), 0.25f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Perks]: Upgrade with type Gathering isn't registered!"));
}

TEST_F(ResourceSourceBehaviorTest, TheDamageFollowsTheGatheringStageAndABoughtStageCountsFromTheNextHit) {
    Veltrane::GatheringUpgrade gathering;
    gathering.upgrades = {{1.0f}, {2.0f}};
    Veltrane::GlobalUpgradesDatabase upgrades("Upgrades");
    upgrades.upgrades = {&gathering};
    auto* controller = engine::GameObject::Create("Upgrades")->AddComponent<Veltrane::GlobalUpgradesController>();
    controller->upgradesDatabase = &upgrades;
    controller->Initialise();

    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 10});
    EXPECT_FLOAT_EQ(source->DamagePerHit(), 0.1f);
    Hit(*source);
    // The index changes before the event is raised, so that a listener reading the multiplier
    // during the event finds the new stage: 2 / 10 = 0.2.
    gathering.SetUpgradeIndex(1);
    gathering.OnUpgraded.Invoke();
    EXPECT_FLOAT_EQ(source->DamagePerHit(), 0.2f);
    EXPECT_FLOAT_EQ(source->Health(), 0.9f) << "the health already lost stays as it was";
    Hit(*source);
    EXPECT_FLOAT_EQ(source->Health(), 0.7f);

    engine::Object::Destroy(source->gameObject());
    // Lets the destruction complete, so the source has given up its subscription before the event
    // is raised again.
    Step(1);
    gathering.OnUpgraded.Invoke();  // nobody left to hear it
}

TEST_F(ResourceSourceBehaviorTest, AHitThatLandsPlaysTheHitClipAtTheSource) {
    Veltrane::SaveController::Initialise(false);
    Veltrane::AudioClips clips{"Audio Clips"};
    engine::AudioClip chop{"Chop", 0.3f};
    Veltrane::AudioController::Initialise(&clips, 2);
    ResourceSourceBehavior* source = MakeSource({.hitsToDestroy = 1});
    // Moves the parent inserted on waking; the source follows it, so the clip is expected at this
    // position.
    source->RotatingParent()->setPosition({3, 0, 4});
    source->hitAudioClip = &chop;

    Hit(*source);
    const auto& pool = Veltrane::AudioController::AudioSourcesPool();
    ASSERT_TRUE(pool[0].IsPlaying());
    EXPECT_EQ(pool[0].audioSource->clip(), &chop);
    EXPECT_EQ(pool[0].gameObject->transform()->position(), Vector3(3, 0, 4));
    // No time passes between the hits, so the first pooled source is still playing and a second
    // clip would have to show up in pool[1].
    Hit(*source);
    EXPECT_FALSE(pool[1].IsPlaying()) << "an emptied source takes no hit";
}

TEST_F(ResourceSourceBehaviorTest, TheLevelDesignHelpersNameTurnAndDescribeTheSource) {
    ResourceSourceBehavior* source = MakeSource({.drop = {{CurrencyType::Stone, 3}, {CurrencyType::Wood, 2}}});
    source->UpdateObjectNameDev();
    EXPECT_EQ(source->gameObject()->name(), "Stone Resource Source") << "named after the first kind it drops";

    source->transform()->setEulerAngles({10.0f, 0.0f, 20.0f});
    // Changes the turn about y and keeps the tilt about x and z. The tolerance on those two
    // absorbs the rounding of converting angles to a rotation and back.
    source->ApplyRandomRotationDev();
    const Vector3 angles = source->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 0.01f);
    EXPECT_NEAR(angles.z, 20.0f, 0.01f);
    EXPECT_GE(angles.y, 0.0f);
    EXPECT_LT(angles.y, 360.0f);

    log->Clear();
    source->DebugTask();
    EXPECT_TRUE(log->Contains("IsActive:"));

    // With an empty drop there is no first entry to read, so the name given by MakeSource must
    // remain.
    ResourceSourceBehavior* barren = MakeSource({});
    barren->UpdateObjectNameDev();
    EXPECT_EQ(barren->gameObject()->name(), "Tree") << "nothing to drop, nothing to name it after";
}

}  // namespace
