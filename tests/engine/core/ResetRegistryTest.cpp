/*
 * Exercises a process-wide registry of reset hooks that runs them in dependency order. The fake
 * hooks write their names to a local journal, so a test can compare what really ran with what
 * RunOrder reports. Registrations outlive a test, so TearDown takes the fakes out again, while the
 * engine's own hooks share the registry and run along with the fakes in ResetAll.
 */
#include "engine/core/ResetRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Layers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void ResetStore() { Journal().push_back("store"); }
void ResetSound() { Journal().push_back("sound"); }
void ResetMusic() { Journal().push_back("music"); }
void ResetTweens() { Journal().push_back("tweens"); }
void ResetLoop() { Journal().push_back("loop"); }

// Fake services: music plays through sound and runs tweens; sound reads the store.
class ResetRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    // Hooks are identified by function address, not by name. A test may have registered fewer than
    // five, so this relies on Unregister accepting a hook that is not there.
    void TearDown() override {
        for (ResetRegistry::Hook hook : {&ResetStore, &ResetSound, &ResetMusic, &ResetTweens, &ResetLoop})
            ResetRegistry::Unregister(hook);
    }
    static void RegisterServices() {
        // Registered out of order on purpose: the order comes from the dependencies.
        ResetRegistry::Register("music", &ResetMusic, {&ResetSound, &ResetTweens});
        ResetRegistry::Register("tweens", &ResetTweens);
        ResetRegistry::Register("sound", &ResetSound, {&ResetStore});
        ResetRegistry::Register("store", &ResetStore);
    }
    // Drops the engine's own hooks from a run order and keeps the relative order of the fakes.
    static std::vector<std::string> Ours(const std::vector<std::string>& names) {
        std::vector<std::string> ours;
        for (const std::string& name : names)
            if (name == "store" || name == "sound" || name == "music" || name == "tweens" || name == "loop")
                ours.push_back(name);
        return ours;
    }
};

TEST_F(ResetRegistryTest, DependentsResetBeforeWhatTheyDependOnAndEachHookRunsOnce) {
    RegisterServices();
    ResetRegistry::Register("sound again", &ResetSound);  // a second registration is ignored
    ResetRegistry::ResetAll();
    // Among hooks free to go, by name: the store before the tweens.
    const std::vector<std::string> expected = {"music", "tweens", "sound", "store"};
    // Read from its end, the list puts dependencies first: store and tweens need nothing and store
    // sorts first, which frees sound, then come tweens, and music last because it needs both sound
    // and tweens. Resetting goes the other way round.
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(Ours(ResetRegistry::RunOrder()), expected);

    Journal().clear();
    // A run leaves the registrations in place, so the second one needs no new setup.
    ResetRegistry::ResetAll();
    EXPECT_EQ(Journal(), expected) << "the same order every time";
}

TEST_F(ResetRegistryTest, AMissingDependencyOrACycleFailsLoudlyAndRunsNothing) {
    // Registering with an unknown dependency is allowed, as hooks may arrive in any order; the
    // check comes when the order is worked out in ResetAll.
    ResetRegistry::Register("sound", &ResetSound, {&ResetStore});
    try {
        ResetRegistry::ResetAll();
        FAIL() << "a dependency that was never registered must fail";
    } catch (const std::logic_error& error) {
        // The message can name only the dependent, since the missing hook is known by its address
        // alone.
        EXPECT_NE(std::string(error.what()).find("sound depends on a reset hook that was never registered"),
                  std::string::npos)
            << error.what();
    }
    // Sound itself is registered, yet it must not run: the order is settled before the first hook
    // is called.
    EXPECT_TRUE(Journal().empty());

    // Supplying the store now closes a ring: sound needs store, store needs loop, loop needs
    // sound.
    ResetRegistry::Register("store", &ResetStore, {&ResetLoop});
    ResetRegistry::Register("loop", &ResetLoop, {&ResetSound});
    try {
        ResetRegistry::ResetAll();
        FAIL() << "a cycle must fail";
    } catch (const std::logic_error& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("cycle"), std::string::npos) << what;
        // The whole ring has to be named, so that a reader can see which dependency to cut.
        for (const char* name : {"loop", "sound", "store"}) EXPECT_NE(what.find(name), std::string::npos) << what;
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ResetRegistryTest, EveryEngineServiceIsRegisteredWhereverItIsLinked) {
    // Naming a service's reset links its file, and with it the hook beside it.
    const ResetRegistry::Hook services[] = {
        &Application::Reset,
        &MainThreadQueue::Reset,
        &Preferences::Reset,
        &Random::Reset,
        &Clock::Reset,
        &Screen::Reset,
        &Vibrator::Reset,
        &Layers::Reset,
        &Shader::ResetDetachedGlobals,
        &RenderSettings::ResetSpare,
        &AudioListener::ResetGlobals,
    };
    for (ResetRegistry::Hook hook : services) EXPECT_TRUE(ResetRegistry::IsRegistered(hook));
    const std::vector<std::string> order = ResetRegistry::RunOrder();
    // Gives a name's position in the run order; a name that is absent gives order.size(), past
    // every real position.
    const auto at = [&order](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("Preferences"), at("Application")) << "stored preferences live in the application's data folder";
}

}  // namespace
}  // namespace engine
