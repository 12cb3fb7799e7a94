// How a worker chooses among the tasks on offer, what its inventory accepts,
// and how its walks report their end.

#include <array>
#include <set>

#include "engine/navigation/NavMeshAgent.h"
#include "game/workers/HelperInventory.h"
#include "game/workers/NavMeshAgentBehaviour.h"
#include "tests/game/workers/WorkersFixture.h"

namespace {

using engine::Vector3;
using Veltrane::CurrencyType;
using Veltrane::GatheringTask;
using Veltrane::HelperBehavior;
using Veltrane::HelperTaskType;

// The trees are placed relative to this spot, because a worker's range is measured from it.
constexpr Vector3 kRest{0.0f, 0.0f, -15.0f};

class TaskChoiceTest : public WorkersFixture {
protected:
    // A worker that never polls by itself: the test asks the handler.
    HelperBehavior* LoadWorker(HelperTaskType tasks, std::initializer_list<Vector3> trees, float tasksDistance = 0.0f) {
        std::vector<Vector3> at(trees);
        LoadWorld([&](content::WorldBuilder& world) {
            for (const Vector3& point : at) AddTree(world, point);
            // A tasksDistance of 0, the default here, sets no limit on how far away a task may be.
            content::HelperBuilder::Build(world, {"h1", kRest, tasks, 5, tasksDistance});
        });
        RunSeconds(0.3f);  // the sources register their tasks
        HelperBehavior* helper = Helper("h1");
        // Stopped after the wait, so the worker may have begun to move by then; tests that depend
        // on where it stands set its position themselves.
        helper->StateMachine()->StopMachine();
        return helper;
    }
};

TEST_F(TaskChoiceTest, GatheringRanksNearSourcesAndCarriedKindsHigher) {
    HelperBehavior* helper = LoadWorker(HelperTaskType::GatherWood, {{0.0f, 0.0f, 0.0f}});
    GatheringTask* task = Tree(1)->Task();
    ASSERT_NE(task, nullptr);
    struct Case {
        float distance;
        bool carriesWood;
        int priority;
    };
    // The values fit 10 * (1 - distance / 50), rounded and never below 0: 25 units give 5, 45 give
    // 1, and 80 would give -6 but count as 0. Already carrying the kind adds 20, so 25 units with
    // wood give 5 + 20 = 25.
    for (const Case& c : {Case{0.0f, false, 10}, Case{25.0f, false, 5}, Case{45.0f, false, 1}, Case{50.0f, false, 0},
                          Case{80.0f, false, 0}, Case{25.0f, true, 25}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.distance << ", carrying " << c.carriesWood);
        helper->transform()->setPosition({0.0f, 0.0f, -c.distance});
        // The slot is written directly, with no check of room, and in both directions, so that no
        // case inherits the wood of another.
        helper->Inventory().GetResource(CurrencyType::Wood)->Set(c.carriesWood ? 1 : 0, false);
        EXPECT_EQ(task->GetPriority(*helper), c.priority);
    }
}

TEST_F(TaskChoiceTest, TheHigherPriorityWinsAndEqualOnesComeInEitherOrder) {
    // Mirrored about the rest spot: each tree is 3 units aside and 5 ahead, about 5.8 away, so
    // both earn the same priority.
    HelperBehavior* helper = LoadWorker(HelperTaskType::GatherWood, {{-3.0f, 0.0f, -10.0f}, {3.0f, 0.0f, -10.0f}});
    helper->transform()->setPosition(kRest);
    std::set<Veltrane::BaseTask*> chosen;
    // Forty polls because a tie has no fixed winner; the set keeps each distinct answer once.
    for (int poll = 0; poll < 40; ++poll) chosen.insert(Tasks(*helper).GetAvailableTask(*helper));
    EXPECT_EQ(chosen.size(), 2u) << "two equal tasks are each chosen in turn";

    // Beside the first tree it gains 10 for nearness, the second (6 units
    // away) only 9: the first wins every poll.
    helper->transform()->setPosition({-3.0f, 0.0f, -10.0f});
    for (int poll = 0; poll < 20; ++poll) EXPECT_EQ(Tasks(*helper).GetAvailableTask(*helper), Tree(1)->Task());
}

TEST_F(TaskChoiceTest, TasksAreOfferedOnlyWhenAllowedActiveFreeInRangeAndValid) {
    // The tree is 10 units from the rest spot, inside a range of 12 and outside the 5 set later.
    // Each condition is then broken alone and put back before the next.
    HelperBehavior* helper = LoadWorker(HelperTaskType::GatherWood, {{0.0f, 0.0f, -5.0f}}, 12.0f);
    Veltrane::TaskHandler& handler = Tasks(*helper);
    GatheringTask* task = Tree(1)->Task();
    ASSERT_EQ(handler.GetAvailableTask(*helper), task);

    // The range is measured from the rest spot, not from where it stands.
    helper->transform()->setPosition({0.0f, 0.0f, 15.0f});
    EXPECT_EQ(handler.GetAvailableTask(*helper), task);
    // The worker's own place, 20 units from the tree, did not matter above; shrinking the range
    // below 10 does.
    helper->tasksDistance = 5.0f;
    EXPECT_EQ(handler.GetAvailableTask(*helper), nullptr);
    helper->tasksDistance = 0.0f;
    EXPECT_EQ(handler.GetAvailableTask(*helper), task) << "0 means anywhere";

    helper->availableTasks = HelperTaskType::GatherStone;
    EXPECT_EQ(handler.GetAvailableTask(*helper), nullptr) << "a kind outside the mask";
    helper->availableTasks = HelperTaskType::Gathering;

    task->Take();
    EXPECT_EQ(handler.GetAvailableTask(*helper), nullptr) << "a gathering task serves one worker";
    // Freed again, so that the refusal below can come from the full inventory and not from a task
    // still taken.
    task->Reset();

    // Stone fills all 5 units although the tree gives wood: the total decides, not the slot of the
    // kind gathered.
    helper->Inventory().TryToAdd(CurrencyType::Stone, 5, false);
    EXPECT_EQ(handler.GetAvailableTask(*helper), nullptr) << "a full worker gathers nothing";
}

TEST_F(TaskChoiceTest, TheInventoryAcceptsAWholeAdditionOrNoneAndCutsItToTheSlotsCeiling) {
    HelperBehavior* helper = LoadWorker(HelperTaskType::GatherWood, {});
    Veltrane::HelperInventory& inventory = helper->Inventory();
    inventory.capacityOverrides = {{CurrencyType::Stone, 1}};
    // The override is set before Initialise, which sets up the slots with it.
    inventory.Initialise(helper);

    // 3 of 5 units are used after this. Another 3 would make 6, so the addition is refused and the
    // count stays at 3 instead of rising to 5. Passing true as the last argument skips that check
    // and lets the inventory go over its limit.
    ASSERT_TRUE(inventory.TryToAdd(CurrencyType::Wood, 3, false));
    EXPECT_FALSE(inventory.TryToAdd(CurrencyType::Wood, 3, false)) << "2 units of room left";
    EXPECT_EQ(inventory.CurrentCapacity(), 3);
    EXPECT_TRUE(inventory.TryToAdd(CurrencyType::Wood, 3, true));
    EXPECT_EQ(inventory.CurrentCapacity(), 6);

    // Initialising again also empties the inventory; with the 6 units of wood still there, the
    // stone below would be refused.
    inventory.Initialise(helper);
    // Two limits act one after the other: 3 fits the overall 5, so the answer is true, then the
    // stone slot keeps 1 and the other 2 are lost. A true result does not promise that the full
    // amount is held.
    EXPECT_TRUE(inventory.TryToAdd(CurrencyType::Stone, 3, false)) << "accepted whole...";
    EXPECT_EQ(inventory.GetResourceCount(CurrencyType::Stone), 1) << "...and cut to the override";
    EXPECT_EQ(inventory.CurrentCapacity(), 1);

    // An unknown kind is refused and logged as an error; the caller gets false and no exception.
    EXPECT_FALSE(inventory.TryToAdd(static_cast<CurrencyType>(999), 1, false));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Inventory]: Currency type - 999 is missing!"));
}

TEST_F(TaskChoiceTest, StoppingDropsTheArrivalHandlersAndArrivingKeepsThoseSubscribedMeanwhile) {
    HelperBehavior* helper = LoadWorker(HelperTaskType::None, {});
    Veltrane::NavMeshAgentBehaviour& walker = helper->NavMeshAgentBehaviour();
    int arrivals = 0, next = 0;
    walker.SetWaypoints({kRest + Vector3{3.0f, 0.0f, 0.0f}});
    walker.PathFinished.Add([&] { ++arrivals; });
    // Stop forgets the subscribers without calling them, so whoever starts the next walk has to
    // subscribe again.
    walker.Stop();
    RunSeconds(3.0f);
    EXPECT_EQ(arrivals, 0) << "a stopped walk tells nobody";

    walker.SetWaypoints({kRest});
    walker.PathFinished.Add([&] {
        ++arrivals;
        // The next walk starts from inside the arrival, as a new state does.
        walker.SetWaypoints({kRest + Vector3{2.0f, 0.0f, 0.0f}});
        // Added while the arrival is still being told. If the walker cleared its list after
        // calling the handlers, this one would vanish with the old ones and the wait below would
        // run out.
        walker.PathFinished.Add([&] { ++next; });
    });
    ASSERT_TRUE(StepUntil([&] { return next == 1; }, 600)) << "the handler added during the arrival is kept";
    // The second walk ends too, yet the first handler stays at 1: it was dropped once it had been
    // told.
    EXPECT_EQ(arrivals, 1);
    RunSeconds(1.0f);
    EXPECT_EQ(next, 1) << "each arrival is told once";
}

// A task that counts what it is told of its life.
class CountingTask : public Veltrane::BaseTask {
public:
    using BaseTask::BaseTask;
    // Raised by the hooks alone, so a call the task refuses leaves its counter unchanged.
    int activated = 0, disabled = 0, taken = 0, reseted = 0;
    void OnTaskActivated() override { ++activated; }
    void OnTaskDisabled() override { ++disabled; }
    void OnTaskTaken() override { ++taken; }
    void OnTaskReseted() override { ++reseted; }
};

TEST_F(TaskChoiceTest, ATaskIsToldOfEachChangeOfItsLifeAndListsItselfByKind) {
    // Built without a source and never given to a handler, so just the test's own calls drive it.
    // It starts inactive, with a priority of 5.
    CountingTask task(HelperTaskType::Storing, nullptr, 5, false, 0.0f);
    task.Take();
    EXPECT_EQ(task.taken, 0) << "an inactive task cannot be taken";
    EXPECT_EQ(task.ToString(), "Storing (P:5) IsActive:False; IsTaken:False;");
    task.Activate();
    task.Take();
    EXPECT_EQ(task.ToString(), "Storing (P:5) IsActive:True; IsTaken:True;");
    task.Reset();
    task.Disable();
    // One of each: the refused first Take left no trace, and disabling a task that was already
    // reset does not report a second reset.
    EXPECT_EQ((std::array{task.activated, task.taken, task.reseted, task.disabled}), (std::array{1, 1, 1, 1}));

    struct Case {
        HelperTaskType type;
        const char* text;
    };
    // A combined mask with a name of its own is listed by that name, other combinations are joined
    // with commas, and a value without a name is printed as its number.
    for (const Case& c :
         {Case{HelperTaskType::GatherWood, "GatherWood (P:5)"}, Case{HelperTaskType::Gathering, "Gathering (P:5)"},
          Case{HelperTaskType::GatherWood | HelperTaskType::Storing, "GatherWood, Storing (P:5)"},
          Case{HelperTaskType::Gathering | HelperTaskType::Fishing, "Gathering, Fishing (P:5)"},
          Case{static_cast<HelperTaskType>(4096), "4096 (P:5)"}}) {
        CountingTask kind(c.type, nullptr, 5, false, 0.0f);
        // With a start position of 0, rfind can match just at the beginning, so this compares the
        // prefix and ignores the active and taken flags behind it.
        EXPECT_EQ(kind.ToString().rfind(c.text, 0), 0u) << kind.ToString();
    }

    // The handler's debug listing names each task on offer.
    HelperBehavior* helper = LoadWorker(HelperTaskType::GatherWood, {{0.0f, 0.0f, -5.0f}});
    // The listing shows the task's own priority, 0 for a tree. What nearness and carried goods add
    // depends on a worker, and none is passed here.
    Tasks(*helper).DebugPrint();
    EXPECT_TRUE(log->Contains("GatherWood (P:0) IsActive:True; IsTaken:False;"));
}

}  // namespace
