// Worlds: which one is current, a world's first entry, its elements driven in
// their stored order, the player spawned into the world's own scene, and the
// unload that leaves nothing of the old world behind.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "game/controller/GameController.h"
#include "game/core/audio/MusicSource.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/energy/EnergyController.h"
#include "game/environment/EnvironmentController.h"
#include "game/missions/MissionsController.h"
#include "game/navigation/NavMeshController.h"
#include "game/navigation/WorldItemCollector.h"
#include "game/workers/INavMeshAgent.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/GameFixture.h"

using namespace Veltrane;
using testing_support::GameFixture;
using testing_support::JournalElement;

namespace {

// The walker is both a component in the world's scene and an agent, so its journal entry shows
// when agents hear of the finished mesh relative to the other steps of the load.
class JournalWalker : public engine::Component, public INavMeshAgent {
public:
    void OnNavMeshInitialised() override { GameFixture::Journal().push_back("walker told"); }
};

// The label serves both as the object's name and as the start of its journal entries. A higher
// order is driven earlier. The element is returned so that a caller can change it further, such as
// by switching its object off.
JournalElement* AddElement(content::WorldBuilder& world, const std::string& label, int order) {
    auto* element =
        engine::GameObject::Create(label, world.Group("Elements").transform())->AddComponent<JournalElement>();
    element->label = label;
    element->order = order;
    return element;
}

class WorldControllerTest : public GameFixture {
protected:
    // Switches to the other world behind the overlay and waits until it is ready.
    void SwitchTo(const char* worldId) {
        GameController::LoadWorld(worldId);
        // The second gives the old world time to go. Without it, the wait below could be satisfied
        // at once by the mesh flag of the world being left.
        RunSeconds(1.0f);
        // A failed ASSERT returns only from this helper, not from the test that called it, so the
        // caller's later checks still run.
        ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    }
    static void SetAmounts(std::int32_t coins, std::int32_t wood, std::int32_t stone) {
        CurrenciesController::Set(CurrencyType::Coins, coins);
        CurrenciesController::Set(CurrencyType::Wood, wood);
        CurrenciesController::Set(CurrencyType::Stone, stone);
    }
};

TEST_F(WorldControllerTest, TheSavedWorldLoadsAndAnIdNamingNoWorldFallsBackToTheFirst) {
    struct Case {
        const char* saved;
        const char* loadedScene;
    };
    for (const Case& c : {Case{"", kWorldAScene}, Case{"nope", kWorldAScene}, Case{kWorldB, kWorldBScene}}) {
        SCOPED_TRACE(std::string("saved id '") + c.saved + "'");
        TearDown();
        SetUp();
        // The id has to be written after SetUp has made a new save and before the load reads it.
        // An unknown id such as "nope" loads world A, yet stays in the save as it was.
        SaveController::GetSaveObject<WorldGlobalSave>(WorldGlobalSave::kSaveKey)->worldID = c.saved;
        LoadGameAndWorld();
        EXPECT_NE(engine->GetSceneByName(c.loadedScene), nullptr);
        EXPECT_EQ(engine->sceneCount(), 2) << "the game scene and one world";
        EXPECT_EQ(WorldController::worldGlobalSave->worldID, c.saved) << "this path never rewrites the id";
    }
}

// The first load of world A applies its reset. Going to world B and back is then a second entry to
// A, which must leave the changed amounts alone.
TEST_F(WorldControllerTest, AFirstEntryResetsTheCurrenciesAndALaterOneChangesNothing) {
    buildWorldA = [](content::WorldBuilder& world) {
        world.Root().resetCurrencyOnFirstTimeLoad = true;
        // Only Coins has a starting amount. The reset still covers the other currencies, which is
        // why Wood is expected at 0 and not at its saved 5.
        world.Root().defaultCurrency = {{CurrencyType::Coins, 10}};
        world.Root().restoreHungerPointsOnFirstTimeLoad = true;
    };
    Veltrane::EnergySystemDatabase energyData("Energy");
    energyData.maxEnergyPoints = 100.0f;
    addControllers = [this, &energyData](engine::GameObject& holder) {
        AddAllControllers(holder);
        holder.GetComponent<EnergyController>()->isEnergyEnabled = true;
        holder.GetComponent<EnergyController>()->energySystemDatabase = &energyData;
    };
    // Amounts are put in the save before the load, so the reset has something to clear. Coins go
    // from 3 to 0 and then to 10; had the default merely been added, they would be 13.
    SaveController::GetSaveObject<Currency::Save>(CurrenciesController::SaveKey(CurrencyType::Coins))->amount = 3;
    SaveController::GetSaveObject<Currency::Save>(CurrenciesController::SaveKey(CurrencyType::Wood))->amount = 5;
    LoadGameAndWorld();

    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 10) << "3 set to 0, then 10 added";
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 0);
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 100.0f) << "filled to the maximum";
    // Whatever its name suggests, the flag stands true once the first entry is done.
    EXPECT_TRUE(SaveController::GetSaveObject<WorldSave>(worldASaveName)->IsFirstEnter);

    // These values differ from what a reset would give. If the return to world A reset again, the
    // checks would see 10, 0, 0 and 100 energy instead of 4, 7, 2 and 5.
    SetAmounts(4, 7, 2);
    EnergyController::SetEnergyPoints(5.0f);
    SwitchTo(kWorldB);
    SwitchTo(kWorldA);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 4);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 7);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 2);
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 5.0f);
}

// The first entry is kept under the save name, not the world's id. With its own name, world B
// resets the 4 coins to 0 and adds 20. Under "worldA" the entry was already used up by world A, so
// the 4 coins stay.
TEST_F(WorldControllerTest, WorldsSharingASaveNameShareTheirFirstEntry) {
    struct Case {
        const char* worldBSave;
        std::int32_t coinsInWorldB;
    };
    for (const Case& c : {Case{"worldB", 20}, Case{"worldA", 4}}) {
        SCOPED_TRACE(c.worldBSave);
        TearDown();
        SetUp();
        worldBSaveName = c.worldBSave;
        // The loop goes over the addresses of the two builder members, so one body fills both and
        // can tell them apart. The amount is captured by value because the builders run later,
        // when this iteration's local is gone.
        for (auto* build : {&buildWorldA, &buildWorldB}) {
            const std::int32_t amount = build == &buildWorldA ? 10 : 20;
            *build = [amount](content::WorldBuilder& world) {
                world.Root().resetCurrencyOnFirstTimeLoad = true;
                world.Root().defaultCurrency = {{CurrencyType::Coins, amount}};
            };
        }
        LoadGameAndWorld();
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 10);
        CurrenciesController::Set(CurrencyType::Coins, 4);
        SwitchTo(kWorldB);
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), c.coinsInWorldB);
    }
}

// One journal collects the entries of elements, page, walker and event, so a single comparison
// fixes their order across the whole load.
TEST_F(WorldControllerTest, ElementsAreDrivenInTheirStoredOrderAroundTheWorldsLoad) {
    buildWorldA = [](content::WorldBuilder& world) {
        // Hierarchy order; stably sorted by order, highest first.
        AddElement(world, "plain 1", 0);
        AddElement(world, "building", 2);
        AddElement(world, "spawn point", 100);
        AddElement(world, "plain 2", 0);
        AddElement(world, "helper", 10);
        // With order 50 it would come second if it counted. It appears nowhere in the expected
        // journal, not even as woken, because its object is inactive.
        AddElement(world, "switched off", 50)->gameObject()->SetActive(false);
        engine::GameObject::Create("Walker", world.Root().transform())->AddComponent<JournalWalker>();
    };
    engine::Subscription pageOpened = UIController::OnPageOpenedEvent.Add(
        [](UIPage*, std::type_index) { GameFixture::Journal().push_back("game page"); });
    WorldController::OnWorldLoaded.Add([] { GameFixture::Journal().push_back("world loaded event"); });
    LoadGameAndWorld();
    // The page listener is taken off again, so pages opened from here on add nothing to the
    // journal.
    UIController::OnPageOpenedEvent.Remove(pageOpened);

    // The stored order is 100, 10, 2, 0, 0. The two elements with order 0 keep their places in the
    // hierarchy, so "plain 1" stays ahead of "plain 2". Waking, by contrast, follows the hierarchy
    // alone.
    const std::vector<std::string> expected = {
        // Every component of the world scene wakes before its root.
        "plain 1 woke", "building woke", "spawn point woke", "plain 2 woke", "helper woke",
        // Then the root tells its elements, in the stored order, before the game.
        "spawn point loaded", "helper loaded", "building loaded", "plain 1 loaded", "plain 2 loaded", "game page",
        // And once the mesh is built, the walkers and then the listeners.
        "walker told", "world loaded event"};
    EXPECT_EQ(GameFixture::Journal(), expected);

    const WorldBehavior* root = WorldController::WorldBehavior();
    ASSERT_EQ(root->WorldElements().size(), 5u) << "an element switched off in the scene is no element";
    for (const auto& element : root->WorldElements()) EXPECT_EQ(element->LinkedWorldBehavior(), root);

    // The journal is emptied so that it holds only the unload. No frame is stepped before the
    // comparison, so the elements must be told within the call, in the same order as at load.
    GameFixture::Journal().clear();
    GameController::UnloadWorld({});
    EXPECT_EQ(GameFixture::Journal(),
              (std::vector<std::string>{"spawn point unloaded", "helper unloaded", "building unloaded",
                                        "plain 1 unloaded", "plain 2 unloaded"}));
}

TEST_F(WorldControllerTest, ThePlayerIsSpawnedIntoTheWorldsSceneAndGoesWithIt) {
    LoadGameAndWorld();
    // A Ref turns empty when its object is destroyed, so the check after the switch can ask about
    // the old player without touching freed memory.
    engine::Ref<engine::GameObject> player = WorldController::CurrentPlayer;
    ASSERT_TRUE(player);
    engine::Scene* worldScene = engine->GetSceneByName(kWorldAScene);
    EXPECT_EQ(player->scene(), worldScene);
    EXPECT_FLOAT_EQ(player->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(player->transform()->position().z, 2.0f);
    EXPECT_EQ(WorldController::playerBehavior.get(), player->GetComponent<PlayerBehavior>());
    EXPECT_TRUE(WorldController::playerBehavior->IsInitialised());

    SwitchTo(kWorldB);
    EXPECT_FALSE(player) << "the old player went with its world";
    // Exactly one player in all loaded scenes means that the old one is gone and that the new
    // world spawned a single one.
    EXPECT_EQ(engine->FindObjectsOfType<PlayerBehavior>().size(), 1u);
    EXPECT_EQ(WorldController::CurrentPlayer->scene(), engine->GetSceneByName(kWorldBScene));
}

TEST_F(WorldControllerTest, UnloadingEmptiesThePoolsOfEveryCurrencyThatHasThem) {
    engine::ObjectTemplate drop{"Wood Drop", [](engine::GameObject&) {}};
    engine::ObjectTemplate icon{"Stone Icon", [](engine::GameObject&) {}};
    // The templates must be in place before the load. Each currency gets only one of the two kinds
    // of pool, so the unload also has to cope with a currency that has half of them.
    currencies.currencies[1].data.dropResPrefab = &drop;  // Wood: drops only
    currencies.currencies[2].data.flyingResPrefab = &icon;  // Stone: flying icons only
    LoadGameAndWorld();
    Pool* drops = CurrenciesController::GetCurrency(CurrencyType::Wood)->Data().DropResPool();
    Pool* flying = CurrenciesController::GetCurrency(CurrencyType::Stone)->Data().FlyingResPool();
    ASSERT_NE(drops, nullptr);
    ASSERT_NE(flying, nullptr);
    // Objects handed out by a pool are in use. The unload must take them back, which shows as each
    // of them being inactive right after the call.
    std::vector<engine::GameObject*> taken = {drops->GetPooledObject(), drops->GetPooledObject(),
                                              flying->GetPooledObject()};

    GameController::UnloadWorld({});
    for (engine::GameObject* object : taken) EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0) << "Coins has no pool and is skipped";
}

TEST_F(WorldControllerTest, UnloadingLetsGoOfTheWorldsServices) {
    // A tent with a day and a night, so that its cycle runs while it is loaded.
    EnvironmentPreset tent{"Tent"};
    tent.type = EnvironmentPresetType::Tent;
    tent.enabledPartsOfDay = PartOfDay::Day | PartOfDay::Night;
    EnvironmentPresetsDatabase presets{"Presets"};
    presets.presets = {&tent};
    addControllers = [&](engine::GameObject& holder) {
        AddAllControllers(holder);
        holder.GetComponent<EnvironmentController>()->database = &presets;
    };
    buildWorldA = [](content::WorldBuilder& world) {
        world.Root().curveOverride = world.Root().gameObject()->AddComponent<CurvatureSceneOverride>();
        world.Root().environmentPresetType = EnvironmentPresetType::Tent;
    };
    LoadGameAndWorld();
    // This plain pointer stays usable after the unload is asked for, because the scene is only
    // removed over later frames. The checks through it must therefore come before the next step.
    WorldBehavior* root = WorldController::WorldBehavior();
    EXPECT_TRUE(root->curveOverride->IsApplied());
    ASSERT_NE(EnvironmentController::CurrentPreset(), nullptr);
    EXPECT_EQ(EnvironmentController::CurrentPreset()->type, EnvironmentPresetType::Tent);
    EXPECT_TRUE(EnvironmentController::IsDayNightRoutineRunning());
    EXPECT_TRUE(WorldItemCollector::IsRunning());
    EXPECT_TRUE(root->TaskHandler()->IsInitialised());
    engine::Ref<PlayerBehavior> player = WorldController::playerBehavior;

    bool unloaded = false;
    // The unload has two halves. The services are let go within this call, so they are checked
    // without stepping. The scene itself goes later, and only then is the callback run.
    GameController::UnloadWorld([&] { unloaded = true; });
    EXPECT_TRUE(NavMeshController::Surfaces().empty());
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated());
    EXPECT_FALSE(player->IsInitialised());
    EXPECT_FALSE(WorldItemCollector::IsRunning());
    EXPECT_FALSE(root->curveOverride->IsApplied());
    EXPECT_FALSE(root->TaskHandler()->IsInitialised());
    EXPECT_FALSE(EnvironmentController::IsDayNightRoutineRunning()) << "the cycle stops with its world";
    EXPECT_FALSE(unloaded) << "the scene unloads in the background";

    ASSERT_TRUE(StepUntil([&] { return unloaded; }));
    EXPECT_EQ(engine->GetSceneByName(kWorldAScene), nullptr);
}

TEST_F(WorldControllerTest, AWorldPlaysItsOwnMusicOrElseTheGames) {
    engine::AudioClip worldMusic{"World Music", 60.0f};
    for (bool ownMusic : {true, false}) {
        SCOPED_TRACE(ownMusic ? "own music" : "default music");
        TearDown();
        SetUp();
        if (ownMusic)
            buildWorldA = [&](content::WorldBuilder& world) {
                // The clip goes on the audio source before the MusicSource is added to the same
                // object.
                world.Root().gameObject()->AddComponent<engine::AudioSource>()->setClip(&worldMusic);
                world.Root().gameObject()->AddComponent<MusicSource>();
            };
        LoadGameAndWorld();
        MusicSource* expected =
            ownMusic ? WorldController::WorldBehavior()->MusicSource() : DefaultMusicController::MusicSource.get();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(MusicSource::activeMusicSource, expected);
        // The world's own source also becomes the default one, so while this world is loaded,
        // falling back to the default music still gives the world's music.
        EXPECT_EQ(MusicSource::defaultMusicSource, expected);
    }
}

TEST_F(WorldControllerTest, TheDatabaseFindsWorldsByIdAndByIndex) {
    struct ById {
        const char* id;
        const char* found;
    };
    for (const ById& c : {ById{kWorldA, kWorldA}, ById{kWorldB, kWorldB}, ById{"", kWorldA}, ById{"B", kWorldA},
                          ById{"nope", kWorldA}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(worlds.GetWorldByID(c.id)->ID(), c.found);
    }
    EXPECT_EQ(worlds.GetWorldByIndex(1)->ID(), kWorldB);
    // An index out of range still yields one of the listed worlds, and the test leaves open which.
    // A non-null result therefore proves nothing; only IsWorldExists tells whether the index was
    // valid.
    for (int index : {-1, 2, 99}) {
        EXPECT_FALSE(worlds.IsWorldExists(index));
        const WorldData* any = worlds.GetWorldByIndex(index);
        ASSERT_NE(any, nullptr);
        // Addresses are compared, so the result must point into the database's own list and not to
        // a copy.
        EXPECT_TRUE(any == &worlds.worlds[0] || any == &worlds.worlds[1]);
    }
    EXPECT_TRUE(worlds.IsWorldExists(0));

    // With no first world to fall back on, the lookup returns null and logs an error. Callers have
    // to expect null in this one case.
    WorldsDatabase empty{"Empty"};
    EXPECT_EQ(empty.GetWorldByID("a"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "lists no world"));
}

TEST_F(WorldControllerTest, RestingWorkersStandInsideTheRestZone) {
    // The zone is given as a centre and half extents: x runs from 3 - 1 = 2 to 3 + 1 = 4, and z
    // from -2 - 2 = -4 to -2 + 2 = 0. The height is the centre's own 0.5.
    buildWorldA = [](content::WorldBuilder& world) { world.SetRestZone({3.0f, 0.5f, -2.0f}, {1.0f, 2.0f}); };
    LoadGameAndWorld();
    const WorldBehavior* root = WorldController::WorldBehavior();
    // A single position could fall inside by luck, so many are drawn to make one outside the
    // bounds likely to show.
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 p = root->GetHelperRestPosition();
        EXPECT_GE(p.x, 2.0f);
        EXPECT_LE(p.x, 4.0f);
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        EXPECT_GE(p.z, -4.0f);
        EXPECT_LE(p.z, 0.0f);
    }
}

}  // namespace
