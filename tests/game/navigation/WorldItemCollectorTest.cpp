/*
 * Checks when the collector tells a registered drop that it has been collected, and when it
 * forgets one in silence. Each test makes Drop components that write their object's name into the
 * fixture's list, registers them with a lifetime in seconds, steps the engine, then compares the
 * list and the collector's count. The collector is static state shared by the whole program, so
 * SetUp initialises it after the tween object, and tests that need a clean start unload it first.
 * The waits fit a sweep about every ten seconds, so an entry can outlive its lifetime by up to
 * that long.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/WorldItemCollector.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using Veltrane::WorldItemCollector;
using Veltrane::WorldItemCollectorCase;

// A dropped resource lying on the ground.
class Drop : public engine::Component, public Veltrane::IWorldItemCollector {
public:
    std::vector<std::string>* collected = nullptr;
    std::function<void()> onCollected;
    void OnWorldItemCollected() override {
        // The name is recorded before the hook runs, so whatever the hook registers or marks comes
        // after this drop in the list. The list pointer has to be set first, which MakeDrop does.
        collected->push_back(gameObject()->name());
        if (onCollected) onCollected();
    }
};

class WorldItemCollectorTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        WorldItemCollector::Initialise();
    }
    Drop* MakeDrop(const std::string& name) {
        auto* drop = engine::GameObject::Create(name)->AddComponent<Drop>();
        drop->collected = &collected;
        return drop;
    }
    // Steps until the drop is told; the real time it took.
    float SecondsUntilCollected(float limit) {
        // Real time is measured because scaled time stands still at time scale 0. The elapsed time
        // comes back even when the limit is reached, so callers must check the list as well.
        const float start = engine::Time::realtimeSinceStartup();
        while (collected.empty() && engine::Time::realtimeSinceStartup() - start < limit) Step(1, kFrame);
        return engine::Time::realtimeSinceStartup() - start;
    }

    std::vector<std::string> collected;
};

TEST_F(WorldItemCollectorTest, AnExpiredDropIsToldAtTheFirstSweepAfterItsLifetimeEvenWhileTheGameIsPaused) {
    for (float timeScale : {1.0f, 0.0f}) {
        collected.clear();
        engine::Time::setTimeScale(timeScale);
        WorldItemCollector::Unload();
        WorldItemCollector::Initialise();
        auto entry = WorldItemCollector::RegisterGameObject(MakeDrop("Wood"), 30.0f);
        EXPECT_NEAR(entry->DisableTime(), engine::Time::realtimeSinceStartup() + 30.0f, 1e-3f);
        const float waited = SecondsUntilCollected(60.0f);
        EXPECT_EQ(collected, std::vector<std::string>{"Wood"}) << "time scale " << timeScale;
        EXPECT_GE(waited, 30.0f);
        // A lifetime may end just after a sweep and wait almost 10 s for the next one: 30 + 10,
        // plus one frame for the step size.
        EXPECT_LE(waited, 40.0f + kFrame);
        EXPECT_TRUE(entry->IsDisabled());
        EXPECT_EQ(WorldItemCollector::Count(), 0u);
    }
}

TEST_F(WorldItemCollectorTest, APickedUpDropLeavesAtTheNextSweepWithoutBeingTold) {
    auto picked = WorldItemCollector::RegisterGameObject(MakeDrop("Picked"), 30.0f);
    auto lying = WorldItemCollector::RegisterGameObject(MakeDrop("Lying"), 30.0f);
    picked->MarkAsDisabled();
    // One sweep passes in 10.5 s while both 30 s lifetimes still run, so the mark alone brings the
    // count from 2 to 1.
    StepSeconds(10.5f, kFrame);
    EXPECT_TRUE(collected.empty());
    EXPECT_EQ(WorldItemCollector::Count(), 1u) << "the marked case is gone after the first sweep";
    StepSeconds(30.0f, kFrame);
    EXPECT_EQ(collected, std::vector<std::string>{"Lying"});
}

TEST_F(WorldItemCollectorTest, DropsThatRegisterOrMarkOthersWhileTheyAreCollectedSkipNoOne) {
    std::shared_ptr<WorldItemCollectorCase> third;
    std::shared_ptr<WorldItemCollectorCase> replacement;
    Drop* first = MakeDrop("First");
    // The first drop, collected, marks the third (picked up with it) and
    // leaves a new drop behind.
    first->onCollected = [&] {
        // Captured by reference, because third is assigned further down, before any sweep can run
        // this hook.
        third->MarkAsDisabled();
        replacement = WorldItemCollector::RegisterGameObject(MakeDrop("Replacement"), 1.0f);
    };
    WorldItemCollector::RegisterGameObject(first, 1.0f);
    WorldItemCollector::RegisterGameObject(MakeDrop("Second"), 1.0f);
    third = WorldItemCollector::RegisterGameObject(MakeDrop("Third"), 1.0f);
    WorldItemCollector::RegisterGameObject(MakeDrop("Fourth"), 1.0f);

    StepSeconds(10.5f, kFrame);
    // Third is marked before its turn and so is not told, while Second and Fourth still are,
    // although the hook changed the entries in the middle of the sweep.
    EXPECT_EQ(collected, (std::vector<std::string>{"First", "Second", "Fourth"}));
    ASSERT_TRUE(replacement);
    EXPECT_FALSE(replacement->IsDisabled());
    EXPECT_EQ(WorldItemCollector::Count(), 1u) << "only the new drop is left";
    StepSeconds(10.0f, kFrame);
    EXPECT_EQ(collected.back(), "Replacement");
}

TEST_F(WorldItemCollectorTest, UnloadForgetsEveryDropWithoutTellingIt) {
    WorldItemCollector::RegisterGameObject(MakeDrop("Wood"), 1.0f);
    WorldItemCollector::Unload();
    EXPECT_EQ(WorldItemCollector::Count(), 0u);
    EXPECT_FALSE(WorldItemCollector::IsRunning());
    // Long enough for two sweeps, so a 1 s entry left behind would have been told.
    StepSeconds(25.0f, kFrame);
    EXPECT_TRUE(collected.empty());
}

}  // namespace
