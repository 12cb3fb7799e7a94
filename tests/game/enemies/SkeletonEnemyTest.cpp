// Skeletons raised by their spawn points near the player: the radius, the
// charge and the swing, death with its drops and the respawn pause, a pool
// shared by two points, and a type without a pool.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/ProjectLayers.h"
#include "content/game/ResourceTemplates.h"
#include "content/worlds/elements/SkeletonBuilder.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/enemies/EnemiesDatabase.h"
#include "game/enemies/EnemySpawnPoint.h"
#include "game/enemies/SkeletonEnemyBehavior.h"
#include "game/enemies/SkeletonStateMachine.h"
#include "services/core/Services.h"
#include "services/remoteconfig/FakeRemoteConfigService.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vector3;
using Veltrane::BaseEnemyBehavior;
using Veltrane::EnemySpawnPoint;
using Veltrane::EnemyType;
using Veltrane::SkeletonStateMachine;

constexpr Vector3 kCentre{0.0f, 0.0f, 0.0f};
constexpr Vector3 kAway{15.0f, 0.0f, 0.0f};

// The clearing with spawn points that start switched off; the test places
// each beside the player and switches it on.
class SkeletonEnemyTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The skeleton is the type these tests can spawn; ForestMan is later used as a type
        // without a pool and TuntTung as one without an entry.
        content::SkeletonBuilder::Register(enemies);
        // The skeleton drops stone, so the Stone currency needs a drop prefab before the death
        // test can see pieces thrown.
        for (Veltrane::Currency& currency : currencies.currencies)
            if (currency.CurrencyType() == Veltrane::CurrencyType::Stone)
                currency.data.dropResPrefab = content::ResourceTemplates::Get().Drop(Veltrane::CurrencyType::Stone);
    }

    void Load(int count = 1, EnemyType type = EnemyType::Skeleton) {
        content::ProjectLayers::Define();
        UseScripted();
        LoadWorld([this, count, type](content::WorldBuilder& world) {
            for (int i = 0; i < count; ++i) {
                // Names count from 1 while Point counts from 0, so Point(0) is "Post 1" in the
                // log.
                engine::GameObject* object =
                    content::SkeletonBuilder::BuildSpawnPoint(world, "Post " + std::to_string(i + 1), kCentre, false);
                auto* point = object->GetComponent<EnemySpawnPoint>();
                // Set while the point is still switched off, so it is in place before the point
                // looks for a pool.
                point->enemyType = type;
                points.emplace_back(point);
            }
        });
        PlaceAt(kCentre, 2);
    }
    EnemySpawnPoint& Point(int i = 0) { return *points[static_cast<size_t>(i)]; }

    // A point with a tight radius right by the player raises its skeleton
    // there and lets the rise clip end, which starts the machine.
    BaseEnemyBehavior* SpawnBesidePlayer(EnemySpawnPoint& point) {
        // An enemy appears within this radius of its point, so 0.5 around the player puts it
        // inside striking reach, which a later test finds to include 0.9.
        point.playerDetectionRadius = 0.5f;
        point.transform()->setPosition(PlayerPosition());
        point.SetIsActive(true);
        Frames(10);
        BaseEnemyBehavior* enemy = point.Enemy();
        // Hands the failure back to the caller, whose ASSERT_NE then ends the test; an assertion
        // here could not stop it.
        if (enemy == nullptr) return nullptr;
        // The extra 0.05 s carries the run just past the end of the rise clip, so the machine is
        // already playing when the enemy is returned.
        RunSeconds(content::SkeletonBuilder::kRiseSeconds + 0.05f);
        return enemy;
    }
    static SkeletonStateMachine* Machine(BaseEnemyBehavior* enemy) {
        return enemy->GetComponent<SkeletonStateMachine>();
    }
    float PlayerHealth() const { return Player().Health()->CurrentHealth(); }
    // Counts log entries that contain the text; an entry holding it twice still counts once.
    int Count(const std::string& text) const {
        int count = 0;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) ++count;
        return count;
    }

    // Filled by Load in creation order. Point indexes it without a range check, so Load must have
    // run with a large enough count.
    std::vector<engine::Ref<EnemySpawnPoint>> points;
};

TEST_F(SkeletonEnemyTest, APointSpawnsForAPlayerInsideItsRadiusOnlyAndPutsTheEnemyBackAtUnload) {
    Load();
    EnemySpawnPoint& point = Point();
    struct Case {
        float distance;
        bool spawns;
    };
    // The spawning case last: after it the point waits for a death.
    for (const Case& c : {Case{12.0f, false}, Case{10.0f, false}, Case{9.9f, true}}) {
        SCOPED_TRACE(testing::Message() << "player " << c.distance << " away");
        // Measured from where the player really stands, not from the centre, so the distance is
        // exact even if the player has settled slightly elsewhere.
        point.transform()->setPosition(PlayerPosition() + Vector3{c.distance, 0.0f, 0.0f});
        point.SetIsActive(true);
        Frames(10);
        ASSERT_EQ(point.Enemy() != nullptr, c.spawns);
    }
    BaseEnemyBehavior* enemy = point.Enemy();
    const Vector3 post = point.transform()->position();
    const Vector3 at = enemy->transform()->position();
    // The enemy's height is replaced by the post's, so the radius is checked along the ground
    // alone, with a little slack for float rounding.
    EXPECT_LE(Vector3::Distance({at.x, post.y, at.z}, post), point.playerDetectionRadius + 1e-3f);
    EXPECT_TRUE(enemy->gameObject()->activeInHierarchy());
    EXPECT_FALSE(enemy->IsDead());
    EXPECT_EQ(enemy->Health()->CurrentHealth(), content::SkeletonBuilder::kHealth);
    EXPECT_EQ(point.SpawnCounter(), 1);
    // Spawning sets no next time; that happens when a dead enemy is hidden, as the death test
    // shows.
    EXPECT_EQ(point.SpawnAllowedTime(), EnemySpawnPoint::kNoSpawnYet);
    EXPECT_GE(LogIndex("[EnemySpawnPoint]: Post 1 spawned"), 0);

    // Unloading takes back a living enemy: it is switched off and the point lets go of it without
    // a death.
    point.OnWorldUnloaded();
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(point.Enemy(), nullptr);
}

TEST_F(SkeletonEnemyTest, TheChargeStartsBelowFiveAndEndsAboveTenKeepingItsStateBetween) {
    Load();
    BaseEnemyBehavior* enemy = SpawnBesidePlayer(Point());
    ASSERT_NE(enemy, nullptr);
    SkeletonStateMachine* machine = Machine(enemy);
    ASSERT_TRUE(machine->IsPlaying) << "the rise clip's end starts the machine";
    struct Case {
        float distance;
        bool startsCharge;
        bool endsCharge;
    };
    // Both limits are strict. At 5.0 and 10.0 neither transition fires, so a skeleton between them
    // goes on with what it was doing instead of flickering between idle and attack.
    for (const Case& c :
         {Case{4.9f, true, false}, Case{5.0f, false, false}, Case{10.0f, false, false}, Case{10.1f, false, true}}) {
        SCOPED_TRACE(testing::Message() << "player " << c.distance << " away");
        // No frame runs between the move and the questions, so the skeleton cannot walk and change
        // the distance under test.
        enemy->transform()->setPosition(PlayerPosition() + Vector3{c.distance, 0.0f, 0.0f});
        SkeletonStateMachine::State next{};
        // The target state is written even when the answer is false: at 10.0 next must still read
        // Attacking. Callers have to go by the returned bool, not by next.
        EXPECT_EQ(machine->IdleStateTransition(next), c.startsCharge);
        EXPECT_EQ(next, SkeletonStateMachine::State::Attacking);
        EXPECT_EQ(machine->AttackingStateTransition(next), c.endsCharge);
        EXPECT_EQ(next, SkeletonStateMachine::State::Idle);
    }
}

TEST_F(SkeletonEnemyTest, AtMeleeRangeItSwingsForTenAboutEveryOnePointFourSecondsAndMissesFromAfar) {
    Load();
    BaseEnemyBehavior* enemy = SpawnBesidePlayer(Point());
    ASSERT_NE(enemy, nullptr);
    // The player strikes back on its own; a skeleton this tough outlasts the test.
    enemy->Health()->Initialise(1000.0f);
    std::vector<double> strikes;
    float last = PlayerHealth();
    // Health is sampled after each frame, and a fall marks a strike, so a strike's time is known
    // to within a frame. Three strikes give the two gaps measured below.
    while (strikes.size() < 3) {
        Frames(1);
        if (PlayerHealth() < last) {
            EXPECT_EQ(last - PlayerHealth(), Veltrane::SkeletonEnemyBehavior::kStrikeDamage);
            strikes.push_back(engine->clocks().time);
        }
        // Updated on each pass, not just after a strike, so each loss is measured against the
        // frame before.
        last = PlayerHealth();
        // Ends the loop if the skeleton never strikes; without it the test would hang.
        ASSERT_LT(engine->clocks().time, 30.0) << "no strikes";
    }
    EXPECT_EQ(Machine(enemy)->CurrentState, SkeletonStateMachine::State::Attacking);
    EXPECT_GE(LogIndex("[Skeleton]: "), 0);
    // The swing's end plus the half-second pause, then the next swing's blow.
    for (size_t i = 1; i < strikes.size(); ++i) {
        // Of the 1.4 s, 0.5 is the pause, which leaves 0.9 for the rest of one swing and the next
        // one up to its blow. The margins are whole frames because both the blow and the sampling
        // fall on frame boundaries.
        const double gap = strikes[i] - strikes[i - 1];
        EXPECT_GE(gap, 1.4 - 2.0 * kFrame) << "strike " << i;
        EXPECT_LE(gap, 1.4 + 3.0 * kFrame) << "strike " << i;
    }

    // A blow whose target stepped out of reach misses.
    auto* skeleton = static_cast<Veltrane::SkeletonEnemyBehavior*>(enemy);
    const float before = PlayerHealth();
    // OnHit is called directly, so no frame can move either side. At 1.0 the blow misses and at
    // 0.9 it lands, which puts the edge of the reach between them.
    enemy->transform()->setPosition(PlayerPosition() + Vector3{1.0f, 0.0f, 0.0f});
    skeleton->OnHit();
    EXPECT_EQ(PlayerHealth(), before);
    enemy->transform()->setPosition(PlayerPosition() + Vector3{0.9f, 0.0f, 0.0f});
    skeleton->OnHit();
    EXPECT_EQ(PlayerHealth(), before - Veltrane::SkeletonEnemyBehavior::kStrikeDamage);
}

TEST_F(SkeletonEnemyTest, ThreeHitsKillItItDropsSevenStoneAsThreeAndFourHidesTwoSecondsLaterAndComesBack) {
    Load();
    EnemySpawnPoint& point = Point();
    BaseEnemyBehavior* enemy = SpawnBesidePlayer(point);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(point.respawnDuration, 10.0f) << "no remote configuration here";
    // Out of the player's own reach and beyond the charge.
    PlaceAt(kAway, 1);
    // The player may have struck it while it rose beside it.
    enemy->Health()->Restore();
    const Vector3 hitFrom = PlayerPosition();
    // Two hits from full health must leave it alive and still a target, so the third is the one
    // that kills.
    enemy->GetHit(hitFrom, true, nullptr);
    enemy->GetHit(hitFrom, true, nullptr);
    EXPECT_FALSE(enemy->IsDead());
    EXPECT_TRUE(enemy->IsActive());
    enemy->GetHit(hitFrom, true, nullptr);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_FALSE(enemy->IsActive()) << "no longer a target";
    EXPECT_TRUE(enemy->animator->IsTriggerSet(BaseEnemyBehavior::kDieParameter)) << "at once";
    EXPECT_FALSE(Machine(enemy)->IsPlaying);

    // A blow on the falling body changes nothing.
    enemy->GetHit(hitFrom, true, nullptr);
    // Health stays at zero and does not go negative.
    EXPECT_EQ(enemy->Health()->CurrentHealth(), 0.0f);

    // 1.9 s here and 0.15 s further on bracket the hiding, which comes two seconds after the
    // death.
    RunSeconds(1.9f);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    // Seven stone at a rate of 3 split into 3 and 4, the last piece taking the remainder.
    // Comparing the log positions also fixes the order in which they are thrown.
    const int three = LogIndex("drops 3 Stone");
    const int four = LogIndex("drops 4 Stone");
    EXPECT_GE(three, 0) << "the death clip throws the drops";
    EXPECT_GT(four, three);
    EXPECT_EQ(Count("[Enemy]: "), 3) << "the death and two pieces";
    RunSeconds(0.15f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(point.Enemy(), nullptr);
    // Read up to about 0.05 s after the actual hiding, which the 0.1 tolerance below allows for.
    const float hiddenAt = engine::Time::time();
    EXPECT_NEAR(point.SpawnAllowedTime(), hiddenAt + 10.0f, 0.1f) << "counted from the hiding";

    // The player back at the post: nothing until the pause is over.
    PlaceAt(point.transform()->position(), 1);
    // 9.6 s stays inside the ten-second pause, and the further 0.6 s goes past it.
    RunSeconds(9.6f);
    EXPECT_EQ(point.Enemy(), nullptr);
    RunSeconds(0.6f);
    ASSERT_NE(point.Enemy(), nullptr);
    // The counter runs on over the point's life: the first skeleton and this one make 2.
    EXPECT_EQ(point.SpawnCounter(), 2);
    EXPECT_FALSE(point.Enemy()->IsDead());
    EXPECT_EQ(point.Enemy()->Health()->CurrentHealth(), content::SkeletonBuilder::kHealth);
}

// The remote respawn time replaces the point's own from its first frame, 0
// included; one that is no time at all would raise a skeleton at every check
// (negative) or never again (infinite, NaN), so the point keeps its own.
TEST_F(SkeletonEnemyTest, TheRemoteRespawnTimeIsTakenOnlyWhenItIsAFiniteTimeOfZeroOrMore) {
    // The test keeps its own hold on the fake service, so it decides when initialisation and each
    // fetch complete.
    auto remote = std::make_shared<services::FakeRemoteConfigService>();
    services::Services::InstallRemoteConfig(remote);
    struct Case {
        double remote;
        float respawn;
        bool warned;
    };
    const Case cases[] = {
        {12.5, 12.5f, false},
        {0.0, 0.0f, false},
        {-5.0, 10.0f, true},
        {1e39, 10.0f, true},  // beyond a float: infinity
        {std::numeric_limits<double>::quiet_NaN(), 10.0f, true},
    };
    // One point per case, because a point takes the remote value at its first frame and each case
    // needs a point that has not had one.
    Load(static_cast<int>(std::size(cases)));
    {
        // The inner block closes the build scope before any frame runs.
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject::Create("Remote")->AddComponent<RemoteConfigurationSetting>();
    }
    Frames(1);
    remote->CompleteInit();
    Frames(1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[static_cast<size_t>(i)];
        SCOPED_TRACE(testing::Message() << "remote enemytime " << c.remote);
        // Cleared for each case, so the warning count below is 0 or 1 for this point alone.
        log->Clear();
        remote->CompleteFetch(services::ConfigOrigin::Remote, {{"enemytime", c.remote}});
        // Gives the fetched value a frame to arrive before the point is switched on and reads it.
        Frames(1);
        EnemySpawnPoint& point = Point(i);
        // The player is at the centre, 15 away and outside the spawn radius, so no skeleton is
        // raised while the duration is checked.
        point.transform()->setPosition(kAway);
        point.SetIsActive(true);
        Frames(1);
        EXPECT_EQ(point.respawnDuration, c.respawn);
        EXPECT_EQ(Count("the remote respawn time is not a number of seconds of 0 or more; keeping 10 s"),
                  c.warned ? 1 : 0);
    }
}

TEST_F(SkeletonEnemyTest, APointThatSpawnsOnceStopsAfterItsFirstEnemy) {
    Load();
    EnemySpawnPoint& point = Point();
    point.shouldRespawnAfterDeath = false;
    // With no pause to wait for, the flag alone can keep a second skeleton from appearing.
    point.respawnDuration = 0.0f;
    BaseEnemyBehavior* enemy = SpawnBesidePlayer(point);
    ASSERT_NE(enemy, nullptr);
    for (int i = 0; i < 3; ++i) enemy->GetHit(PlayerPosition(), true, nullptr);
    // Two seconds go to the hiding; the last one leaves time in which a point free to respawn
    // would have done so.
    RunSeconds(3.0f);
    EXPECT_EQ(point.Enemy(), nullptr);
    EXPECT_EQ(point.SpawnCounter(), 1);
}

TEST_F(SkeletonEnemyTest, AnEnemyReusedByAnotherPointNoLongerReachesTheFirst) {
    Load(2);
    EnemySpawnPoint& first = Point(0);
    EnemySpawnPoint& second = Point(1);
    // No pause, so the first point can raise its next enemy as soon as it is switched on again.
    first.respawnDuration = 0.0f;
    BaseEnemyBehavior* reused = SpawnBesidePlayer(first);
    ASSERT_NE(reused, nullptr);
    // Switched off before the kill, so the first point cannot claim the returned object ahead of
    // the second.
    first.SetIsActive(false);
    PlaceAt(kAway, 1);
    for (int i = 0; i < 3; ++i) reused->GetHit(PlayerPosition(), true, nullptr);
    RunSeconds(2.1f);
    ASSERT_FALSE(reused->gameObject()->activeSelf());

    // The pool hands the same object to the second point.
    PlaceAt(kCentre, 1);
    // Comparing addresses proves that it is the same object, now raised by another point.
    ASSERT_EQ(SpawnBesidePlayer(second), reused);
    // The first point takes a fresh one.
    first.SetIsActive(true);
    Frames(10);
    BaseEnemyBehavior* fresh = first.Enemy();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, reused);
    // With both points off, the coming death cannot start a new spawn that would blur the
    // counters.
    first.SetIsActive(false);
    second.SetIsActive(false);

    PlaceAt(kAway, 1);
    for (int i = 0; i < 3; ++i) reused->GetHit(PlayerPosition(), true, nullptr);
    RunSeconds(2.1f);
    EXPECT_EQ(second.Enemy(), nullptr);
    // A leftover tie to the first point would show here: this death would clear its enemy or give
    // it a new spawn time. Its count of 2 is the reused skeleton and the fresh one.
    EXPECT_EQ(first.Enemy(), fresh) << "the first point's enemy is still its own";
    EXPECT_EQ(first.SpawnAllowedTime(), EnemySpawnPoint::kNoSpawnYet);
    EXPECT_EQ(first.SpawnCounter(), 2);
}

TEST_F(SkeletonEnemyTest, ATypeWithoutAPoolIsToldOnceSpawnsNothingAndIsAskedAgainAfterThePause) {
    Load(1, EnemyType::ForestMan);
    EnemySpawnPoint& point = Point();
    point.respawnDuration = 1.0f;
    point.transform()->setPosition(PlayerPosition());
    point.SetIsActive(true);
    Frames(10);
    EXPECT_EQ(point.Enemy(), nullptr);
    // The refusal came somewhere within the ten frames, so the next allowed time may lie a little
    // less than a second ahead.
    EXPECT_NEAR(point.SpawnAllowedTime(), engine::Time::time() + 1.0f, 0.2f);
    RunSeconds(2.5f);
    EXPECT_EQ(point.Enemy(), nullptr);
    // The first refusal allowed a retry after about 1 s. A time still in the future 2.5 s later
    // must come from a later attempt, yet the message below was logged once.
    EXPECT_GT(point.SpawnAllowedTime(), engine::Time::time()) << "asked again";
    EXPECT_EQ(Count("has no enemy pool for type ForestMan"), 1);
    log->Clear();
}

TEST_F(SkeletonEnemyTest, TheDatabaseFindsItsEntriesAndSaysSoWhenATypeIsMissing) {
    Load();
    const Veltrane::EnemyData* skeleton = enemies.GetEnemyData(EnemyType::Skeleton);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->Prefab(), &content::SkeletonBuilder::Template());
    // The two lookups differ on a missing type: this one returns null, while GetEnemyData falls
    // back to the first entry, so its result alone does not tell a caller that the type is absent.
    EXPECT_EQ(enemies.GetEnemyBehavior(EnemyType::TuntTung), nullptr);
    EXPECT_EQ(enemies.GetEnemyData(EnemyType::TuntTung), skeleton) << "the first entry";
    EXPECT_EQ(LogIndex("[Enemies Database] Enemy of type TuntTung + is not found!"),
              static_cast<int>(log->Entries().size()) - 1);
    log->Clear();
}

TEST(SkeletonDropTest, ADropSplitsIntoPiecesOfAboutTheRateTheLastTakingTheRest) {
    struct Case {
        int amount;
        int rate;
        std::vector<int> pieces;
    };
    // 7 at 3 leaves a remainder of 1, which joins the last piece: 3 and 4. A rate above the amount
    // gives one piece, and a rate of 0 acts as 1, so there is no division by zero.
    for (const Case& c :
         {Case{7, 3, {3, 4}}, Case{7, 10, {7}}, Case{6, 3, {3, 3}}, Case{7, 0, {1, 1, 1, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " at " << c.rate);
        const std::vector<std::int32_t> pieces = BaseEnemyBehavior::SplitIntoPieces(c.amount, c.rate);
        EXPECT_EQ(std::vector<int>(pieces.begin(), pieces.end()), c.pieces);
    }
}

}  // namespace
