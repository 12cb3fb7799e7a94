// Surface updates built on a worker thread: the old mesh answers until the
// new one is swapped in, only the tiles under a change are rebuilt while the
// tile grid stays, and carving or requests that come in meanwhile are not
// lost.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/navigation/NavMeshInstance.h"
#include "tests/engine/navigation/NavWorld.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

class NavMeshBackgroundRebuildTest : public testing_support::NavWorld {
protected:
    void SetUp() override {
        NavWorld::SetUp();
        navigation().setCompleteBuildsNextFrame(false);
        // A 60 x 60 world: a grid of 6 x 6 tiles of about 10.7 units.
        Ground({0, 0, 0}, 60, 60);
    }
    // Steps frames (each taking a moment, as the game's do) until the
    // operation is done, for up to 30 s of wall clock.
    bool StepUntilDone(const std::shared_ptr<engine::NavMeshUpdateOperation>& operation) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!operation->isDone() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return operation->isDone();
    }
    static bool OnMesh(Vector3 point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, 0.3f, NavMesh::AllAreas);
    }
    static bool Blocked(Vector3 from, Vector3 to) {
        engine::NavMeshPath path;
        return !NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path) ||
            path.Length() > (to - from).magnitude() + 1.0f;
    }
};

TEST_F(NavMeshBackgroundRebuildTest, AnUnlockRebuildsOnlyTheTilesUnderItAndTheOldMeshAnswersUntilTheSwap) {
    surface->BuildNavMesh();
    const engine::NavMeshInstance* before = surface->instance();
    const uint64_t id = before->id();
    const uint64_t generation = before->generation();
    const int tiles = before->tileCount();
    ASSERT_GE(tiles, 25);
    EXPECT_FALSE(OnMesh({10, 3, 10}));

    // A building appears over one spot of ground.
    Block({10, 1.5f, 10}, {4, 3, 4});
    auto operation = surface->UpdateNavMesh();
    EXPECT_TRUE(surface->updatePending());
    EXPECT_FALSE(OnMesh({10, 3, 10})) << "the old mesh answers while the worker builds";
    ASSERT_TRUE(StepUntilDone(operation));

    EXPECT_EQ(surface->instance()->id(), id) << "the mesh in use took the new tiles";
    EXPECT_GT(surface->instance()->generation(), generation);
    EXPECT_GE(surface->lastUpdateBuiltTiles(), 1);
    EXPECT_LE(surface->lastUpdateBuiltTiles(), 4) << "of " << tiles;
    EXPECT_TRUE(OnMesh({10, 3, 10})) << "its roof is walkable";
    EXPECT_FALSE(OnMesh({12.05f, 0, 10})) << "the ground at its wall is kept clear";
    EXPECT_TRUE(OnMesh({-20, 0, -20}));

    // The same geometry built from scratch gives the same mesh.
    const int polygons = surface->instance()->polygonCount();
    surface->BuildNavMesh();
    EXPECT_EQ(surface->instance()->polygonCount(), polygons);

    auto unchanged = surface->UpdateNavMesh();
    ASSERT_TRUE(StepUntilDone(unchanged));
    EXPECT_EQ(surface->lastUpdateBuiltTiles(), 0) << "nothing changed, nothing rebuilt";
}

TEST_F(NavMeshBackgroundRebuildTest, AWorldThatGrowsGetsAWholeNewMesh) {
    surface->BuildNavMesh();
    const uint64_t id = surface->instance()->id();
    Ground({50, 0, 0}, 40, 10);  // a new ground tile past the edge
    auto operation = surface->UpdateNavMesh();
    ASSERT_TRUE(StepUntilDone(operation));
    EXPECT_NE(surface->instance()->id(), id);
    EXPECT_EQ(surface->lastUpdateBuiltTiles(), surface->instance()->tileCount());
    EXPECT_TRUE(OnMesh({60, 0, 0}));
    EXPECT_TRUE(NavMesh::HasPath({0, 0, 0}, {60, 0, 0}));
}

TEST_F(NavMeshBackgroundRebuildTest, ARequestWhileTheWorkerBuildsJoinsItAndTakesTheLatestGeometry) {
    surface->BuildNavMesh();
    int built = 0;
    surface->built.Add([&](engine::NavMeshSurface&) { ++built; });
    Block({-10, 1.5f, 0}, {4, 3, 4});
    auto first = surface->UpdateNavMesh();
    Block({10, 1.5f, 0}, {4, 3, 4});
    auto second = surface->UpdateNavMesh();
    EXPECT_EQ(first, second);
    ASSERT_TRUE(StepUntilDone(first));
    EXPECT_EQ(built, 1) << "one completion for both";
    EXPECT_TRUE(OnMesh({-10, 3, 0}));
    EXPECT_TRUE(OnMesh({10, 3, 0})) << "the later change is in";
    EXPECT_FALSE(surface->updatePending());
}

TEST_F(NavMeshBackgroundRebuildTest, CarvingThatChangesWhileTheWorkerBuildsIsInTheNewMesh) {
    surface->BuildNavMesh();
    ASSERT_FALSE(Blocked({-20, 0, 0}, {20, 0, 0}));
    Block({0, 1.5f, 20}, {4, 3, 4});  // an unrelated unlock elsewhere
    auto operation = surface->UpdateNavMesh();
    // A wall of carving across the straight line, put down meanwhile.
    engine::GameObject* wall = engine::GameObject::Create("gate");
    wall->transform()->setPosition({0, 1, 0});
    auto* obstacle = wall->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = {1, 2, 40};
    obstacle->carving = true;
    obstacle->carveOnlyStationary = false;
    ASSERT_TRUE(StepUntilDone(operation));
    Step();
    EXPECT_TRUE(Blocked({-20, 0, 0}, {20, 0, 0}));
    EXPECT_FALSE(OnMesh({0, 0, 20}));
}

TEST_F(NavMeshBackgroundRebuildTest, ASurfaceDestroyedWhileItsWorkerBuildsLeavesNothingBehind) {
    surface->BuildNavMesh();
    Block({10, 1.5f, 10}, {4, 3, 4});
    auto operation = surface->UpdateNavMesh();
    engine::Object::DestroyImmediate(world);
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    surface = nullptr;
}

}  // namespace
