// Workers carrying what they gathered into the buildings that offer it
// storing work: a storage building and a converter's ingredients.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/worlds/elements/HelperBuilder.h"
#include "content/worlds/elements/ProductionBuildingBuilder.h"
#include "game/production/ResourceConverterBuildingBehavior.h"
#include "game/storages/ResourceStorageBuildingBehavior.h"
#include "game/workers/ConverterStoringTask.h"
#include "tests/game/workers/WorkersFixture.h"

namespace {

using engine::Vector3;
using Veltrane::CurrencyType;
using Veltrane::HelperBehavior;
using Veltrane::HelperTaskType;
using State = Veltrane::HelperStateMachineState;

// The rest spot lies 8 units from the tree along z and 6 from the building along x, so gathering
// and storing each need a walk and cannot happen in one place.
constexpr Vector3 kRest{-8.0f, 0.0f, -8.0f};
constexpr Vector3 kTreeAt{-8.0f, 0.0f, 0.0f};
constexpr Vector3 kBuildingAt{-2.0f, 0.0f, -8.0f};
constexpr Vector3 kOutZoneAt{-2.0f, 0.0f, -14.0f};
// Both kinds of storing work are allowed at once, so the state a carrier ends up in is decided by
// the building it finds and not by its mask.
constexpr HelperTaskType kCarrierTasks =
    HelperTaskType::GatherWood | HelperTaskType::Storing | HelperTaskType::ConverterStoring;

// Each test hands LoadWith a callback that puts up its building, and keeps the pointers it fills
// there for use once the world is loaded. The states noted by StepWatching gather in `seen`, which
// Saw searches afterwards.
class StoringTasksTest : public WorkersFixture {
protected:
    // A building site under the world with its open look, shown on SpawnUnlocked.
    static std::pair<engine::GameObject*, engine::GameObject*> Site(content::WorldBuilder& world, const char* id) {
        engine::GameObject* site = engine::GameObject::Create(std::string(id) + " Site", world.Root().transform());
        site->transform()->setPosition(kBuildingAt);
        engine::GameObject* opened = engine::GameObject::Create("Open", site->transform());
        // Hidden until the building spawns as unlocked; the test must also hand this object to the
        // building as its openedVisuals.
        opened->SetActive(false);
        return {site, opened};
    }
    void LoadWith(const std::function<void(content::WorldBuilder&)>& building, HelperTaskType tasks = kCarrierTasks) {
        LoadWorld([&](content::WorldBuilder& world) {
            AddTree(world, kTreeAt);
            // The closing 5 is how much the worker can carry, the number the wood and plank counts
            // below are built on.
            content::HelperBuilder::Build(world, {"c1", kRest, tasks, 5});
            building(world);
        });
    }
    // Steps until `done`, noting the worker's state at every frame.
    bool StepWatching(HelperBehavior& helper, const std::function<bool()>& done, int frames) {
        return StepUntil(
            [&] {
                // The state is noted before `done` is asked, so the frame that ends the wait is in
                // the list too.
                seen.push_back(StateOf(helper));
                return done();
            },
            frames);
    }
    // Knows just the frames stepped through StepWatching; a state passed during a plain StepUntil
    // goes unnoticed.
    bool Saw(State state) const { return std::find(seen.begin(), seen.end(), state) != seen.end(); }

    std::vector<State> seen;
};

TEST_F(StoringTasksTest, ACarrierTakesItsWoodIntoAStorageBuilding) {
    Veltrane::ResourceStorageBuildingBehavior* storage = nullptr;
    LoadWith([&](content::WorldBuilder& world) {
        auto [site, opened] = Site(world, "warehouse");
        // Room for 20 against a load of 5, so the storage cannot fill up and cut the delivery
        // short.
        storage = content::ProductionBuildingBuilder::Storage(*site, *opened,
                                                              {{CurrencyType::Wood}, 20, kBuildingAt, kOutZoneAt});
        storage->SetID("warehouse");
        storage->openedVisuals = opened;
    });
    storage->SpawnUnlocked();
    ASSERT_NE(storage->StoreTask(), nullptr);
    // The addresses are compared: a worker asks the handler of its own world, so a task registered
    // with another one would never reach it.
    EXPECT_EQ(storage->StoreTask()->Handler(), &Tasks(*Helper("c1"))) << "registered with its world";
    HelperBehavior* helper = Helper("c1");

    // Waiting for the Storing state has to come first. The worker starts out empty, so the wait
    // for an empty inventory below would otherwise end at once, before any wood was gathered.
    ASSERT_TRUE(StepUntil([&] { return StateOf(*helper) == State::Storing; }, 4000)) << "it gathers, then stores";
    ASSERT_TRUE(StepUntil([&] { return helper->Inventory().CurrentCapacity() == 0; }, 2000));
    // Read on the frame the inventory reaches 0: all 5 units have arrived, none lost between
    // worker and storage.
    EXPECT_EQ(storage->Storage()->GetResourceCount(CurrencyType::Wood), 5) << "all it could carry";
    ASSERT_TRUE(StepUntil([&] { return StateOf(*helper) == State::WaitingForTask; }, 120));
}

TEST_F(StoringTasksTest, ACarrierFeedsAConverterAndItsResultsComeOut) {
    Veltrane::ResourceConverterBuildingBehavior* converter = nullptr;
    LoadWith([&](content::WorldBuilder& world) {
        auto [site, opened] = Site(world, "sawmill");
        // One wood makes one plank, and the ingredient store has room for 3 while the worker
        // brings 5. At least two pieces must be used up before the last one fits, so the delivery
        // depends on the converter working meanwhile.
        converter = content::ProductionBuildingBuilder::Converter(
            *site, *opened, {{{{CurrencyType::Wood, 1}}, CurrencyType::Planks}, 3, 10, 0.5f, kBuildingAt, kOutZoneAt});
        converter->SetID("sawmill");
        converter->openedVisuals = opened;
    });
    converter->SpawnUnlocked();
    HelperBehavior* helper = Helper("c1");

    // Five planks need five pieces of wood, so this wait cannot end on a partly delivered load.
    ASSERT_TRUE(StepWatching(
        *helper, [&] { return converter->OutStorage()->GetResourceCount(CurrencyType::Planks) >= 5; }, 6000))
        << "the five pieces it carried become planks";
    EXPECT_TRUE(Saw(State::ConverterStoring));
    // Storing is in the worker's mask, so its absence comes from the building offering a different
    // kind of task.
    EXPECT_FALSE(Saw(State::Storing)) << "a converter is no storage building";
    EXPECT_EQ(helper->Inventory().CurrentCapacity(), 0);
}

// What makes a building's storing work unavailable to a worker holding wood.
TEST_F(StoringTasksTest, StoringWorkIsOfferedOnlyToAWorkerHoldingWhatTheBuildingStillTakes) {
    Veltrane::ResourceStorageBuildingBehavior* storage = nullptr;
    Veltrane::ResourceConverterBuildingBehavior* converter = nullptr;
    // With no kinds allowed the worker takes up no work, and its inventory changes just by what
    // the test puts in. Validate still answers true further down, so it does not look at the mask.
    LoadWith(
        [&](content::WorldBuilder& world) {
            auto [site, opened] = Site(world, "warehouse");
            // A capacity of 4 here and ingredient room for 2 in the converter are small enough to
            // fill by hand below.
            storage = content::ProductionBuildingBuilder::Storage(*site, *opened,
                                                                  {{CurrencyType::Wood}, 4, kBuildingAt, kOutZoneAt});
            storage->SetID("warehouse");
            storage->openedVisuals = opened;
            auto [mill, millOpened] = Site(world, "sawmill");
            converter = content::ProductionBuildingBuilder::Converter(
                *mill, *millOpened,
                {{{{CurrencyType::Wood, 1}}, CurrencyType::Planks}, 2, 10, 30.0f, kBuildingAt, kOutZoneAt});
            converter->SetID("sawmill");
            converter->openedVisuals = millOpened;
        },
        HelperTaskType::None);
    storage->SpawnUnlocked();
    converter->SpawnUnlocked();
    HelperBehavior* helper = Helper("c1");
    // The same two task objects are asked throughout. No frame is stepped after this, so each
    // answer reflects what was set just before it.
    const Veltrane::BaseTask& store = *storage->StoreTask();
    const Veltrane::BaseTask& feed = *converter->StoringTask();

    EXPECT_FALSE(store.Validate(*helper)) << "it holds nothing";
    EXPECT_FALSE(feed.Validate(*helper));
    ASSERT_TRUE(helper->Inventory().TryToAdd(CurrencyType::Stone, 1, false));
    EXPECT_FALSE(store.Validate(*helper)) << "stone is no kind of theirs";
    EXPECT_FALSE(feed.Validate(*helper));
    // The stone stays in the inventory, 2 of 5 units now in use, so the answers below also show
    // that a foreign kind does not spoil the offer.
    ASSERT_TRUE(helper->Inventory().TryToAdd(CurrencyType::Wood, 1, false));
    EXPECT_TRUE(store.Validate(*helper));
    EXPECT_TRUE(feed.Validate(*helper));

    storage->isHelperTaskActive = false;
    converter->isHelperTaskActive = false;
    EXPECT_FALSE(store.Validate(*helper)) << "switched off";
    EXPECT_FALSE(feed.Validate(*helper));
    // Switched back on before the next step, or "full" would be refused for the wrong reason.
    storage->isHelperTaskActive = true;
    converter->isHelperTaskActive = true;

    storage->Storage()->AddResources({{CurrencyType::Wood, 4}});
    converter->InStorage()->AddResources({{CurrencyType::Wood, 2}});
    EXPECT_FALSE(store.Validate(*helper)) << "full";
    EXPECT_FALSE(feed.Validate(*helper)) << "no room for wood";
    // One unit out leaves 3 of 4 and 1 of 2: the smallest gap is enough to bring both offers back.
    storage->Storage()->RemoveResource({{CurrencyType::Wood, 1}});
    converter->InStorage()->RemoveResource({{CurrencyType::Wood, 1}});
    EXPECT_TRUE(store.Validate(*helper));
    EXPECT_TRUE(feed.Validate(*helper));

    storage->gameObject()->SetActive(false);
    converter->gameObject()->SetActive(false);
    EXPECT_FALSE(store.Validate(*helper)) << "hidden";
    EXPECT_FALSE(feed.Validate(*helper));
}

}  // namespace
