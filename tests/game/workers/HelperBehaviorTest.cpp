// A worker's life: unlocking, the gather / store / rest cycle, building a
// construction point, and the hazards of its walks and its unlocking.

#include <cmath>

#include "content/worlds/elements/HelperBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/buildings/GroundTileComplexBehavior.h"
#include "game/energy/EnergyController.h"
#include "game/energy/EnergySystemDatabase.h"
#include "game/workers/ConstructionTask.h"
#include "game/workers/HelperGraphics.h"
#include "game/workers/WaitingForTaskState.h"
#include "tests/game/workers/WorkersFixture.h"

namespace {

using engine::Vector3;
using Veltrane::CurrencyType;
using Veltrane::HelperBehavior;
using Veltrane::HelperTaskType;
using State = Veltrane::HelperStateMachineState;

// The three places form a right triangle: 8 units from rest to tree, 6 from rest to storage and 10
// from tree to storage. Each stop is thus clearly apart from the others, and arriving at rest can
// be told by distance.
constexpr Vector3 kRest{-8.0f, 0.0f, -8.0f};
constexpr Vector3 kTreeAt{-8.0f, 0.0f, 0.0f};
constexpr Vector3 kStorageAt{-2.0f, 0.0f, -8.0f};

class HelperBehaviorTest : public WorkersFixture {};

// Each StepUntil waits for one stage of the cycle, and its second argument caps the wait, so a
// worker that gets stuck fails at the stage it could not finish.
TEST_F(HelperBehaviorTest, AGathererWalksGathersCarriesToStorageAndRestsWhenThereIsNothingLeft) {
    FakeStorage* storage = nullptr;
    LoadWorld([&](content::WorldBuilder& world) {
        AddTree(world, kTreeAt);
        content::HelperBuilder::Build(world, {"h1", kRest, HelperTaskType::GatherWood | HelperTaskType::Storing, 20});
        engine::GameObject* zone = engine::GameObject::Create("Storage", world.Root().transform());
        zone->transform()->setPosition(kStorageAt);
        storage = zone->AddComponent<FakeStorage>();
    });
    HelperBehavior* helper = Helper("h1");
    ASSERT_NE(helper, nullptr);
    storage->worker = helper;
    // The storage task is made after loading because it needs both the storage component and the
    // worker's task list. It is registered with that list before it is activated.
    storage->task = std::make_shared<Veltrane::StoreResourcesTask>(storage);
    storage->task->Register(&Tasks(*helper));
    storage->task->Activate();
    EXPECT_TRUE(log->Contains("[Helper]: h1 unlocked"));

    ASSERT_TRUE(StepUntil([&] { return StateOf(*helper) == State::Gathering; }, 300))
        << "the first poll finds the tree";
    ASSERT_TRUE(StepUntil([&] { return Tree(1)->Health() <= 0.0f; }, 3000)) << "it chops the tree down";
    EXPECT_GT(helper->Inventory().GetResourceCount(CurrencyType::Wood), 0) << "a storing worker collects the drops";
    ASSERT_TRUE(StepUntil([&] { return storage->held > 0; }, 1500)) << "and carries them to the storage";
    // Wood reaching the storage does not yet mean that the worker's hands are empty, so this is a
    // separate wait.
    ASSERT_TRUE(StepUntil([&] { return helper->Inventory().CurrentCapacity() == 0; }, 1500));

    // The tree regrows only later: nothing is left to do, so it goes to rest.
    ASSERT_TRUE(StepUntil(
        [&] {
            // The state object is looked up on each step, and IsSitting is read once the current
            // state is WaitingForTask. Reaching that state is not enough, since the worker may
            // still be walking to its rest place.
            auto* waiting =
                dynamic_cast<Veltrane::WaitingForTaskState*>(helper->StateMachine()->State(State::WaitingForTask));
            return StateOf(*helper) == State::WaitingForTask && waiting->IsSitting();
        },
        1500));
    EXPECT_LT(Vector3::Distance(helper->Position(), kRest), 0.6f);
    Frames(2);
    EXPECT_TRUE(helper->EmoteBehavior().IsActive()) << "a sitting worker shows its bubble";
    EXPECT_TRUE(helper->Graphics()->Animator()->GetBool(HelperBehavior::kSittingParameter));
}

// The task flags lack Storing, the one difference in the worker's setup from the gathering test
// above, so felling the tree must leave the inventory empty.
TEST_F(HelperBehaviorTest, AWorkerWithoutStoringLeavesTheDropsOnTheGround) {
    LoadWorld([&](content::WorldBuilder& world) {
        AddTree(world, kTreeAt);
        content::HelperBuilder::Build(world, {"h1", kRest, HelperTaskType::GatherWood, 20});
    });
    HelperBehavior* helper = Helper("h1");
    ASSERT_TRUE(StepUntil([&] { return Tree(1)->Health() <= 0.0f; }, 3000));
    // Gives the worker time to pick up drops after the tree has fallen; checking at once could
    // pass before any pickup was possible.
    RunSeconds(2.0f);
    EXPECT_EQ(helper->Inventory().CurrentCapacity(), 0);
}

// The chain costs two wood and then needs three hits. Work is offered after payment, so the worker
// must first be seen idle, then building, then idle again once the chain is open.
TEST_F(HelperBehaviorTest, ABuilderHitsAPaidConstructionPointUntilTheChainOpens) {
    LoadTile(TileChain({{CurrencyType::Wood, 2}}, true, 3), [](content::WorldBuilder& world, const auto&) {
        content::HelperBuilder::Build(world, {"b1", {4.0f, 0.0f, 4.0f}, HelperTaskType::Building, 5});
    });
    HelperBehavior* helper = Helper("b1");
    RunSeconds(4.0f);
    EXPECT_EQ(StateOf(*helper), State::WaitingForTask) << "an unpaid point offers no work";

    Carry(CurrencyType::Wood, 2);
    VisitPurchasePoint(1.0f);
    ASSERT_TRUE(Construction()->IsActive());
    // Moves away from the point before the worker is watched, so the opening can be put down to
    // the worker's hits.
    PlaceAt({-10.0f, 0.0f, -10.0f});
    ASSERT_TRUE(StepUntil([&] { return StateOf(*helper) == State::Building; }, 300));
    ASSERT_TRUE(StepUntil([&] { return Chain()->IsOpen(); }, 1500)) << "the worker's hits build it";
    EXPECT_TRUE(log->Contains("hit 3/3"));
    ASSERT_TRUE(StepUntil([&] { return StateOf(*helper) == State::WaitingForTask; }, 60));
}

TEST_F(HelperBehaviorTest, ALinkedWorkerOpensOnceWhenItsChainOpensAndStaysOpenAfterARestart) {
    HelperBehavior* helper = nullptr;
    // Runs for both loads and stores the new worker in helper each time, so the checks after the
    // restart look at the second worker. The tile is found by name, so it must already exist when
    // this runs.
    auto build = [&helper](content::WorldBuilder& world, const content::GroundTileBuilder::Tile&) {
        engine::GameObject* object =
            content::HelperBuilder::Build(world, {"h2", {4.0f, 0.0f, 4.0f}, HelperTaskType::Building, 5});
        helper = object->GetComponent<HelperBehavior>();
        // These settings and the link are made while the world is being built, so they are in
        // place when the worker decides whether to start locked.
        helper->specialOpeningLogic = true;
        helper->disableObjectIfZoneIsLocked = true;
        helper->linkedTiles.push_back(
            engine::GameObject::Find("Ground Tile 1")->GetComponent<Veltrane::GroundTileComplexBehavior>());
    };
    LoadTile(TileChain({{CurrencyType::Wood, 2}}, false), build);
    ASSERT_NE(helper, nullptr);
    int unlocked = 0;
    // Starts at -1 so that an event that never fires cannot be mistaken for a model scale of zero.
    float scaleAtOpening = -1.0f;
    // The scale is read inside the event because the pop-in animation changes it soon afterwards;
    // two seconds later it is back to 1.
    helper->HelperUnlocked.Add([&] {
        ++unlocked;
        scaleAtOpening = helper->Graphics()->transform()->localScale().x;
    });
    EXPECT_FALSE(helper->gameObject()->activeSelf()) << "hidden while locked";
    EXPECT_FALSE(helper->StateMachine()->IsPlaying);

    Carry(CurrencyType::Wood, 2);
    VisitPurchasePoint(1.0f);
    ASSERT_TRUE(Chain()->IsOpen());
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(helper->gameObject()->activeSelf());
    EXPECT_TRUE(helper->StateMachine()->IsPlaying);
    EXPECT_TRUE(helper->IsOpened());
    EXPECT_EQ(scaleAtOpening, 0.0f) << "a hidden worker's model pops in";
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(helper->Graphics()->transform()->localScale().x, 1.0f);
    EXPECT_EQ(unlocked, 1) << "later chain events do not open it again";

    // The chain is not paid for again after the restart, so the worker's playing state machine has
    // to come from what was saved.
    Restart();
    LoadTile(TileChain({{CurrencyType::Wood, 2}}, false), build);
    EXPECT_TRUE(helper->StateMachine()->IsPlaying) << "the record keeps it open";
}

// A multiplier found by dividing by the agent's speed would be 0 / 0 here, which is NaN in
// floating point. The worker must still enter Gathering and hand the animator a plain zero.
TEST_F(HelperBehaviorTest, AnAgentThatCannotMoveGivesAMovementMultiplierOfZero) {
    LoadWorld([&](content::WorldBuilder& world) {
        AddTree(world, kTreeAt);
        content::HelperBuilder::Build(world, {"h1", kRest, HelperTaskType::GatherWood, 20});
    });
    HelperBehavior* helper = Helper("h1");
    // Set after loading, so the agent is stopped once its normal setup is done.
    helper->GetComponent<engine::NavMeshAgent>()->speed = 0.0f;
    ASSERT_TRUE(StepUntil([&] { return StateOf(*helper) == State::Gathering; }, 300));
    Frames(10);
    float multiplier = helper->Graphics()->Animator()->GetFloat(HelperBehavior::kMovementMultiplierParameter);
    EXPECT_FALSE(std::isnan(multiplier));
    EXPECT_EQ(multiplier, 0.0f);
}

TEST_F(HelperBehaviorTest, ASittingWorkerAtZeroEnergySaysHungerAndWorksAgainOnceFed) {
    Veltrane::EnergySystemDatabase energyData("Energy");
    energyData.maxEnergyPoints = 100.0f;
    // Must be assigned before LoadWorld, which uses it to set up the controllers. The controllers
    // are added first, because the energy controller has to exist before it can be switched on. It
    // keeps a pointer to energyData, so that local has to outlive its use.
    addControllers = [this, &energyData](engine::GameObject& holder) {
        AddAllControllers(holder);
        holder.GetComponent<Veltrane::EnergyController>()->isEnergyEnabled = true;
        holder.GetComponent<Veltrane::EnergyController>()->energySystemDatabase = &energyData;
    };
    LoadWorld([&](content::WorldBuilder& world) {
        AddTree(world, kTreeAt);
        content::HelperBuilder::Build(world, {"h1", kRest, HelperTaskType::GatherWood, 20});
    });
    Veltrane::EnergyController::SetEnergyPoints(0.0f);
    HelperBehavior* helper = Helper("h1");
    // The sprites are compared by address, so each emote has its own object and the default icon
    // differs from both.
    engine::Sprite full("Full"), hungry("Hungry"), other("Other");
    Veltrane::SimpleEmoteBehavior& bubble = helper->EmoteBehavior();
    bubble.emotes = {{Veltrane::EmoteType::StorageIsFull, &full}, {Veltrane::EmoteType::Hunger, &hungry}};
    bubble.defaultEmoteIcon = &other;
    engine::Transform* panel = bubble.canvasGroup->transform();

    // Long enough for the worker to sit down and for task polls to pass; the tree's untouched
    // health shows that none of them led to work.
    RunSeconds(7.0f);
    EXPECT_EQ(StateOf(*helper), State::WaitingForTask) << "no task is taken without energy";
    EXPECT_EQ(Tree(1)->Health(), 1.0f);
    ASSERT_TRUE(bubble.IsActive());
    EXPECT_EQ(bubble.emoteImage->sprite(), &hungry);
    EXPECT_NEAR(panel->localScale().x, 1.0f, 1e-3f) << "shown every frame, the same emote pops in only once";

    Veltrane::EnergyController::SetEnergyPoints(50.0f);
    // A single frame is enough to change the icon but not to finish the pop-in, so the panel is
    // still below 0.9. A longer wait could miss the animation.
    Frames(1);
    EXPECT_EQ(bubble.emoteImage->sprite(), &full);
    EXPECT_LT(panel->localScale().x, 0.9f) << "a new emote pops in";
    ASSERT_TRUE(StepUntil([&] { return StateOf(*helper) == State::Gathering; }, 300)) << "fed, it polls again";
    EXPECT_FALSE(bubble.IsActive()) << "the bubble goes when the worker gets up";

    // With the map empty, Hunger has no entry and the bubble falls back to defaultEmoteIcon.
    bubble.emotes.clear();
    bubble.Show(Veltrane::EmoteType::Hunger);
    EXPECT_EQ(bubble.emoteImage->sprite(), &other) << "an emote without its own icon";
}

}  // namespace
