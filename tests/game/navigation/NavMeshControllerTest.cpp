/*
 * Checks how the navigation mesh controller orders rebuilds and callbacks while the building is
 * done on a worker thread. Finished surfaces and controller callbacks write into the same event
 * list, so one comparison fixes both how many passes ran and who was told after them. A test
 * registers surfaces, asks for a rebuild and then steps frames until the controller reports a
 * calculated mesh. The controller is static and shares its surfaces, waiters and rebuild state
 * between all callers.
 */
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/core/tween/Tween.h"
#include "game/navigation/NavMeshController.h"
#include "tests/engine/navigation/NavWorld.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using Veltrane::NavMeshController;

class NavMeshControllerTest : public testing_support::NavWorld {
protected:
    // Rebuilds finish on a worker thread, so a test waits for them frame by
    // frame, as the game does, for up to a generous wall-clock bound; a frame
    // takes a moment, as a frame of the game would.
    static constexpr auto kWaitBound = std::chrono::seconds(30);

    void SetUp() override {
        NavWorld::SetUp();
        navigation().setCompleteBuildsNextFrame(false);
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        Ground({0, 0, 0}, 20, 20);
        // Each finished pass over the surface leaves an entry, so a needless rebuild shows up in
        // the list.
        surface->built.Add(
            [this](engine::NavMeshSurface& built) { events.push_back("built " + built.gameObject()->name()); });
    }
    bool StepUntil(const std::function<bool()>& done) {
        // The steady clock is not moved by changes to the system time, so the bound holds.
        const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more, so a rebuild that never ends gives false and a failed
        // assertion, not a test that hangs.
        return done();
    }
    SimpleCallback Note(std::string what) {
        // The text is copied into the callback, because the rebuild calls it long after the
        // argument is gone.
        return [this, what] { events.push_back(what); };
    }
    static bool OnMesh(engine::Vector3 point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, 0.5f, NavMesh::AllAreas);
    }

    std::vector<std::string> events;
};

TEST_F(NavMeshControllerTest, RequestsDuringARebuildGiveOneMorePassAndEveryCallbackOnce) {
    NavMeshController::AddNavMeshSurface(surface);
    NavMeshController::CalculateNavMesh(Note("first"));
    ASSERT_TRUE(NavMeshController::IsRecalculating());
    // A building unlocked and a passage opened while the first pass runs.
    Ground({30, 0, 0}, 10, 10);
    // The running pass began before the new ground existed, so another is needed. One further pass
    // serves all three requests, and even the first callback waits for it. The request without a
    // callback is valid and adds no entry.
    NavMeshController::CalculateNavMesh(Note("second"));
    NavMeshController::CalculateNavMesh(Note("third"));
    NavMeshController::CalculateNavMesh();

    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"built World", "built World", "first", "second", "third"}))
        << "two passes, then every callback of a mesh that holds every change";
    EXPECT_TRUE(OnMesh({30, 0, 0}));
    EXPECT_FALSE(NavMeshController::IsRecalculating());

    // The extra frames give a third pass or a repeated callback time to appear as a sixth entry.
    Step(30);
    EXPECT_EQ(events.size(), 5u) << "nothing runs twice";
}

TEST_F(NavMeshControllerTest, WaitersRunOnceAfterTheNextFinishedRebuildOrAtOnceWhenItIsBuilt) {
    NavMeshController::AddNavMeshSurface(surface);
    NavMeshController::AddNavMeshSurface(surface);
    EXPECT_EQ(NavMeshController::Surfaces().size(), 1u);
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated());

    // Waiting does not start a rebuild by itself, so both callbacks stay quiet until someone asks
    // for one.
    NavMeshController::InvokeOrSubscribe(Note("player"));
    NavMeshController::InvokeOrSubscribe(Note("worker"));
    Step(3);
    EXPECT_TRUE(events.empty()) << "nothing is built yet";

    NavMeshController::CalculateNavMesh(Note("world"));
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    // The callback of the request comes before the waiters, and these run in the order in which
    // they subscribed.
    EXPECT_EQ(events, (std::vector<std::string>{"built World", "world", "player", "worker"}));

    // No frame is stepped before the check, so the callback has to run inside the call.
    NavMeshController::InvokeOrSubscribe(Note("late walker"));
    EXPECT_EQ(events.back(), "late walker") << "at once on a built mesh";

    events.clear();
    NavMeshController::AddNavMeshSurface(surface);
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated()) << "adding, even again, asks for a rebuild";
    NavMeshController::CalculateNavMesh();
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    EXPECT_EQ(events, std::vector<std::string>{"built World"}) << "earlier waiters were one-shot";
}

TEST_F(NavMeshControllerTest, SurfacesRebuildOneAfterAnother) {
    engine::GameObject* tent = engine::GameObject::Create("Tent");
    auto* tentSurface = tent->AddComponent<engine::NavMeshSurface>();
    Ground({200, 0, 0}, 10, 10, -1, tentSurface);
    tentSurface->built.Add([this](engine::NavMeshSurface&) { events.push_back("built Tent"); });
    NavMeshController::AddNavMeshSurface(surface);
    NavMeshController::AddNavMeshSurface(tentSurface);

    NavMeshController::CalculateNavMesh(Note("done"));
    // Both states are read before any frame passes: the first surface starts inside the call, and
    // the second must not start alongside it.
    EXPECT_TRUE(surface->updatePending());
    EXPECT_FALSE(tentSurface->updatePending()) << "the second waits for the first";
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"built World", "built Tent", "done"}));
    EXPECT_TRUE(OnMesh({200, 0, 0}));

    NavMeshController::RemoveNavMeshSurface(tentSurface);
    EXPECT_EQ(NavMeshController::Surfaces().size(), 1u);
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated()) << "removing changes nothing else";
}

TEST_F(NavMeshControllerTest, ResetDuringARebuildForgetsItsCallbacksAndALaterRebuildStillRuns) {
    NavMeshController::AddNavMeshSurface(surface);
    // These are the three ways a callback can be held: by the running pass, by the queued request
    // and by a waiter. Reset has to drop them all.
    NavMeshController::CalculateNavMesh(Note("old world"));
    NavMeshController::CalculateNavMesh(Note("old unlock"));
    NavMeshController::InvokeOrSubscribe(Note("old walker"));
    NavMeshController::Reset();
    EXPECT_FALSE(NavMeshController::IsRecalculating());
    EXPECT_TRUE(NavMeshController::Surfaces().empty());

    // The surface is registered again at once, while the worker may still be busy with the old
    // build. The new request must run all the same.
    NavMeshController::AddNavMeshSurface(surface);
    NavMeshController::CalculateNavMesh(Note("new world"));
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    Step(30);
    // The number of finished builds depends on how far the old one got, so these entries are
    // removed and only the callbacks are compared.
    std::erase(events, "built World");
    EXPECT_EQ(events, std::vector<std::string>{"new world"});
}

}  // namespace
