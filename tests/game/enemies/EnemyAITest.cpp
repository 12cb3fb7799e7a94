// The night creature's hunt and refuge rules, its strikes and their cadence,
// and the obstacle that sizes itself from a collider.

#include <cmath>

#include <vector>

#include "content/ProjectLayers.h"
#include "content/worlds/elements/CampFireSiteBuilder.h"
#include "content/worlds/elements/NightCreatureBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/controller/GameController.h"
#include "game/enemies/AutoNavMeshObstacle.h"
#include "game/enemies/EnemyAI.h"
#include "game/fire/Fireplace.h"
#include "game/player/DamageSource.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vector3;
using Veltrane::GameController;
using State = EnemyAI::State;

// Den and far corner lie about 28 units apart, so a creature at the den cannot reach a player at
// the far corner within the few frames most checks take.
constexpr Vector3 kDen{-10.0f, 0.0f, 10.0f};
constexpr Vector3 kFar{10.0f, 0.0f, -10.0f};

// The player in a clearing with a camp-fire site and its creature, which the
// test wakes by hand; there is no day and night cycle, so the test sets the
// night and the refuge flags itself.
class EnemyAITest : public testing_support::PlayerFixture {
protected:
    void LoadClearing() {
        // The creature is an enemy the player's reach looks at: the layers
        // it compares with must exist.
        content::ProjectLayers::Define();
        UseScripted();
        LoadWorld([](content::WorldBuilder& world) {
            engine::GameObject* site = content::CampFireSiteBuilder::Build(world, {0.0f, 0.0f, 0.0f}, 4.0f);
            content::NightCreatureBuilder::Build(world, *site->GetComponent<Fireplace>(), kDen);
        });
        // The fire site holds the reference to its creature, so the test takes it from there. It
        // works while the creature is still switched off.
        creatureObject = Fireplace::instance->NightCreature.get();
        creature = creatureObject->GetComponent<EnemyAI>();
    }
    // Night falls, the creature wakes and finds the player.
    void WakeAtNight(Vector3 playerAt = kFar) {
        // The player is placed and the flags are set before the creature wakes, so its first
        // decisions already see the intended night.
        PlaceAt(playerAt, 1);
        SetFlags(true, false, false);
        creatureObject->SetActive(true);
        // The search for the player does not finish at activation; this gives it time to succeed
        // before a test relies on the result.
        RunSeconds(0.4f);
        ASSERT_TRUE(creature->player) << "found by its tag";
    }
    static void SetFlags(bool night, bool inside, bool fire) {
        GameController::instance->isNight = night;
        GameController::instance->isInside = inside;
        GameController::instance->isFireActive = fire;
    }
    Vector3 CreaturePosition() const { return creatureObject->transform()->position(); }
    float PlayerHealth() const { return Player().Health()->CurrentHealth(); }
    // Puts the creature right beside the player, facing it.
    void StandBesidePlayer(float distance = 1.0f) {
        // Warp moves the agent together with its object. Setting the transform alone could leave
        // the agent's own position behind.
        creature->agent->Warp(PlayerPosition() + Vector3{distance, 0.0f, 0.0f});
    }
    bool Bool(const char* name) const { return creature->anim->GetBool(name); }

    engine::GameObject* creatureObject = nullptr;
    EnemyAI* creature = nullptr;
};

TEST_F(EnemyAITest, AtNightOnlyTheBurningFiresAreaWithThePlayerInItMakesTheCreatureWander) {
    LoadClearing();
    WakeAtNight();
    struct Case {
        bool inside;
        bool fire;
        bool hunts;
    };
    // The fire protects only when it burns and the player is inside its area. Either flag alone
    // still leaves the player hunted.
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "inside " << c.inside << ", fire " << c.fire);
        // Each case starts from the den again, so the distance check on the wander target below
        // has a fixed centre.
        creature->agent->Warp(kDen);
        // A full timer makes a wander target due on the very next frame, so one frame is enough to
        // tell the two behaviours apart.
        creature->wanderTimer = creature->wanderInterval;
        SetFlags(true, c.inside, c.fire);
        Frames(1);
        // Hunting and wandering share one state, so the destination is what separates them.
        const bool headsForPlayer = Vector3::Distance(creature->agent->destination(), PlayerPosition()) < 0.5f;
        EXPECT_EQ(headsForPlayer, c.hunts);
        EXPECT_EQ(creature->currentState, State::Wander) << "walking either way";
        if (!c.hunts) {
            EXPECT_EQ(creature->wanderTimer, 0.0f) << "a target at once on the first refuge frame";
            // The extra unit allows for the random point being moved to the nearest place on the
            // mesh.
            EXPECT_LE(Vector3::Distance(creature->agent->destination(), kDen), creature->wanderRadius + 1.0f);
        }
    }
}

TEST_F(EnemyAITest, TheHuntEndsInStrikesThatTakeTenHealthEach) {
    LoadClearing();
    // About 7 units from the den: far enough to need a real chase, near enough to end within the
    // 600 steps below.
    WakeAtNight({-4.0f, 0.0f, 6.0f});
    ASSERT_TRUE(StepUntil([&] { return creature->currentState == State::Attack; }, 600)) << "never caught up";
    EXPECT_LE(Vector3::Distance(CreaturePosition(), PlayerPosition()), creature->attackRange);
    EXPECT_TRUE(Bool("Attack"));
    EXPECT_FALSE(Bool("Walk"));
    EXPECT_FALSE(Bool("Idle"));
    // The attack state begins when the strike is asked for. After 0.25 s it is still pending, and
    // at 0.35 s it has landed.
    RunSeconds(0.25f);
    EXPECT_EQ(PlayerHealth(), 100.0f) << "the strike lands 0.3 s after it is asked for";
    RunSeconds(0.1f);
    EXPECT_EQ(PlayerHealth(), 90.0f);
    EXPECT_GE(LogIndex("[EnemyAI]: the night creature strikes the player"), 0);
    EXPECT_GE(LogIndex("[EnemyAI]: the night creature hunts the player"), 0);
}

TEST_F(EnemyAITest, ADistanceOfExactlyTheAttackRangeAttacks) {
    LoadClearing();
    WakeAtNight();
    StandBesidePlayer(2.0f);
    const float distance = Vector3::Distance(CreaturePosition(), PlayerPosition());
    // The next float below the real distance is the largest range that still falls short, so this
    // and the equal case below pin the comparison as less than or equal.
    creature->attackRange = std::nextafter(distance, 0.0f);
    Frames(1);
    EXPECT_EQ(creature->currentState, State::Wander) << "just out of range: it chases";
    // The chase frame has moved the creature, so it is put back and the range is measured afresh;
    // the old distance would no longer be exact.
    StandBesidePlayer(2.0f);
    creature->attackRange = Vector3::Distance(CreaturePosition(), PlayerPosition());
    Frames(1);
    EXPECT_EQ(creature->currentState, State::Attack);
    EXPECT_TRUE(creature->IsInvoking(EnemyAI::kAttackOperation));
}

// The frame rate is the parameter.
class StrikeCadenceTest : public EnemyAITest, public testing::WithParamInterface<float> {};

TEST_P(StrikeCadenceTest, StrikesComeNoFasterThanEveryOnePointEightSeconds) {
    LoadClearing();
    WakeAtNight();
    // The strike timer is checked once a frame, so the length of a frame decides how late a strike
    // may come.
    const float dt = 1.0f / GetParam();
    std::vector<double> strikes;
    float last = PlayerHealth();
    // The player stands still and the creature stays beside it.
    StandBesidePlayer();
    // Five strikes give four gaps to measure.
    while (strikes.size() < 5) {
        engine->Step(dt);
        // Any loss of health counts as a strike. Taking the new value each frame keeps regained
        // health from hiding the next loss.
        if (PlayerHealth() < last) strikes.push_back(engine->clocks().time);
        last = PlayerHealth();
        ASSERT_LT(engine->clocks().time, 200.0) << "strikes stopped";
    }
    for (size_t i = 1; i < strikes.size(); ++i) {
        const double gap = strikes[i] - strikes[i - 1];
        EXPECT_GE(gap, 1.8 - 1e-4) << "strike " << i;
        // One frame may pass before the timer is seen as expired and another before the strike
        // lands. At 30 frames a second the limit is 1.8 + 2 / 30, or about 1.87 s.
        EXPECT_LE(gap, 1.8 + 2.0 * dt) << "strike " << i;
    }
    // Five strikes of 10 take 100 to 50, which holds only if nothing is regained between them.
    EXPECT_EQ(PlayerHealth(), 50.0f) << "they come faster than health comes back";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StrikeCadenceTest, testing::Values(30.0f, 50.0f));

TEST_F(EnemyAITest, AStrikeAskedForLandsEvenWhenThePlayerHasSteppedAway) {
    LoadClearing();
    WakeAtNight();
    StandBesidePlayer();
    Frames(1);
    ASSERT_TRUE(creature->IsInvoking(EnemyAI::kAttackOperation));
    // The player is now about 21 units away, far outside the attack range, but the strike was
    // already asked for. The range is tested when the attack starts and not again when it lands.
    PlaceAt(kDen + Vector3{15.0f, 0.0f, 0.0f}, 1);
    RunSeconds(0.35f);
    EXPECT_EQ(PlayerHealth(), 90.0f);
}

TEST_F(EnemyAITest, ByDayTheCreatureStandsStillWithItsPathCleared) {
    LoadClearing();
    WakeAtNight();
    // Without a path here, finding none after daybreak would prove nothing.
    ASSERT_TRUE(creature->agent->hasPath());
    SetFlags(false, false, false);
    Frames(1);
    EXPECT_EQ(creature->currentState, State::Idle);
    EXPECT_FALSE(creature->agent->hasPath());
    EXPECT_TRUE(Bool("Idle"));
    EXPECT_FALSE(Bool("Walk"));
    const Vector3 resting = CreaturePosition();
    // A path cleared but a speed kept would let the creature slide on; one second is enough to
    // show that.
    RunSeconds(1.0f);
    EXPECT_LT(Vector3::Distance(CreaturePosition(), resting), 0.01f);
}

TEST_F(EnemyAITest, AWanderTargetMissingTheMeshKeepsTheDestinationAndStillRestartsTheTimer) {
    // The world is not loaded yet and the point is far from the clearing, so no mesh position can
    // be found and the result is empty.
    EXPECT_FALSE(EnemyAI::RandomNavSphere({500.0f, 0.0f, 500.0f}, 5.0f, engine::NavMesh::AllAreas).has_value());
    LoadClearing();
    EXPECT_TRUE(EnemyAI::RandomNavSphere(kDen, 5.0f, engine::NavMesh::AllAreas).has_value());
    WakeAtNight();
    const Vector3 destination = creature->agent->destination();
    // Taken off the mesh, far from it.
    creature->agent->setEnabled(false);
    creatureObject->transform()->setPosition({500.0f, 0.0f, 500.0f});
    // The target is due at once, and all three flags put the creature in refuge behaviour, so the
    // next frame tries to pick a point and fails.
    creature->wanderTimer = creature->wanderInterval;
    SetFlags(true, true, true);
    Frames(1);
    EXPECT_EQ(creature->agent->destination(), destination);
    // The timer restarts even after a failed pick, so the next try waits a full interval instead
    // of running again each frame.
    EXPECT_EQ(creature->wanderTimer, 0.0f);
}

TEST_F(EnemyAITest, AStrikeLandingAfterThePlayerIsGoneOrDeadDoesNothing) {
    LoadClearing();
    WakeAtNight();
    StandBesidePlayer();
    Frames(1);
    ASSERT_TRUE(creature->IsInvoking(EnemyAI::kAttackOperation));
    Player().TakeDamage(Veltrane::DamageSource(100.0f, nullptr), PlayerPosition(), false);
    ASSERT_TRUE(Player().IsDead());
    // Makes sure the creature is active after the player's death, so that a strike still pending
    // could come due.
    creatureObject->SetActive(true);
    RunSeconds(0.35f);
    EXPECT_EQ(PlayerHealth(), 0.0f);
    // Health is at zero already and could not show another strike, so the log is checked as well.
    EXPECT_EQ(LogIndex("[EnemyAI]: the night creature strikes the player"), -1) << "no strike on a dead player";

    // Enough time for the player to come back to life, which the second half needs.
    RunSeconds(2.5f);
    ASSERT_FALSE(Player().IsDead());
    // Clears the wait left from the first attack; otherwise the next frame might not ask for a
    // strike.
    creature->attackTimer = 0.0f;
    StandBesidePlayer();
    Frames(1);
    ASSERT_TRUE(creature->IsInvoking(EnemyAI::kAttackOperation));
    // The player is now destroyed while a strike is pending. The strike must find no player and do
    // nothing, without an error in the log.
    engine::Object::Destroy(Player().gameObject());
    RunSeconds(0.35f);
    EXPECT_FALSE(Veltrane::PlayerBehavior::GetBehavior());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(EnemyAITest, WithoutAPlayerToFindTheCreatureSaysSoAndStaysInert) {
    LoadClearing();
    engine::Object::Destroy(Player().gameObject());
    // Destruction takes effect with the frame, so the player is really gone before the creature
    // wakes and searches for its tag.
    Frames(1);
    SetFlags(true, false, false);
    creatureObject->SetActive(true);
    RunSeconds(1.0f);
    EXPECT_GE(LogIndex(EnemyAI::kNoPlayerError), 0);
    EXPECT_FALSE(creature->player);
    EXPECT_EQ(creature->currentState, State::Idle);
    EXPECT_FALSE(creature->agent->hasPath());
}

class AutoNavMeshObstacleTest : public testing_support::EngineTest {};

TEST_F(AutoNavMeshObstacleTest, TheObstacleTakesTheShapeOfItsColliderAndACapsuleWinsOverABox) {
    using Shape = engine::NavMeshObstacle::Shape;
    struct Case {
        const char* name;
        bool box;
        bool capsule;
        Shape shape;
        Vector3 center;
    };
    // The box centre has y = 1 and the capsule centre y = 2, so the case with both colliders shows
    // which one supplied the values.
    for (const Case& c : {Case{"box", true, false, Shape::Box, {0.0f, 1.0f, 0.0f}},
                          Case{"capsule", false, true, Shape::Capsule, {0.0f, 2.0f, 0.0f}},
                          Case{"both", true, true, Shape::Capsule, {0.0f, 2.0f, 0.0f}},
                          Case{"neither", false, false, Shape::Box, {0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine::GameObject::Create(c.name);
        // The obstacle sizes itself on waking, so the colliders and their measurements must be
        // complete before the object is switched on.
        object->SetActive(false);
        if (c.box) {
            auto* box = object->AddComponent<engine::BoxCollider>();
            box->setCenter({0.0f, 1.0f, 0.0f});
            box->setSize({3.0f, 2.0f, 4.0f});
        }
        if (c.capsule) {
            auto* capsule = object->AddComponent<engine::CapsuleCollider>();
            capsule->setCenter({0.0f, 2.0f, 0.0f});
            capsule->setRadius(0.75f);
            capsule->setHeight(4.0f);
        }
        auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
        object->AddComponent<AutoNavMeshObstacle>();
        object->SetActive(true);
        EXPECT_EQ(obstacle->shape, c.shape);
        EXPECT_EQ(obstacle->center, c.center);
        if (c.box && !c.capsule) {
            EXPECT_EQ(obstacle->size, (Vector3{3.0f, 2.0f, 4.0f}));
        }
        if (c.capsule) {
            EXPECT_EQ(obstacle->radius, 0.75f);
            EXPECT_EQ(obstacle->height, 4.0f);
        }
        if (!c.box && !c.capsule) {
            // With no collider to copy, the obstacle keeps the unit box it had before.
            EXPECT_EQ(obstacle->size, (Vector3{1.0f, 1.0f, 1.0f})) << "its own settings";
        }
    }
}

}  // namespace
