/*
 * Puts carving obstacles into a narrow corridor and checks whether a path still gets from one end
 * to the other. Obstacle sets one up and Through asks for the path, but carving is applied during
 * a frame, so each change to an obstacle needs a Step before the mesh shows it. Samples with a
 * small radius then tell where the hole lies, which the path status alone cannot.
 */
#include "tests/engine/navigation/NavWorld.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

// A corridor 6 deep along x: a wide enough obstacle closes it.
class NavMeshObstacleTest : public testing_support::NavWorld {
protected:
    void SetUp() override {
        NavWorld::SetUp();
        Ground({0, 0, 0}, 20, 6);
        surface->BuildNavMesh();
    }
    // The default box is 8 deep against the corridor's 6, so it closes the corridor wherever it
    // stands along x. Tests may change its fields after this returns, as long as they do so before
    // the next Step.
    engine::NavMeshObstacle* Obstacle(Vector3 at, bool stationaryOnly = true) {
        engine::GameObject* o = engine::GameObject::Create("obstacle");
        o->transform()->setPosition(at);
        auto* obstacle = o->AddComponent<engine::NavMeshObstacle>();
        obstacle->size = {2, 2, 8};
        obstacle->carving = true;
        obstacle->carveOnlyStationary = stationaryOnly;
        return obstacle;
    }
    NavMeshPathStatus Through() {
        NavMeshPath path;
        // The result is left unused because the status says more: a closed corridor gives Partial,
        // a path that ends at the obstacle.
        NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path);
        return path.status();
    }
};

TEST_F(NavMeshObstacleTest, CarvingBoxClosesThePathUntilItGoes) {
    ASSERT_EQ(Through(), NavMeshPathStatus::Complete);
    engine::NavMeshObstacle* obstacle = Obstacle({0, 1, 0});
    Step();
    EXPECT_EQ(Through(), NavMeshPathStatus::Partial);
    NavMeshHit hit;
    // The box reaches only 1 from its centre in x, so finding nothing within 1.2 shows that the
    // hole is wider than the box.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1.2f, NavMesh::AllAreas)) << "carved with the agent radius";

    obstacle->setEnabled(false);
    Step();
    EXPECT_EQ(Through(), NavMeshPathStatus::Complete);
    obstacle->setEnabled(true);
    Step();
    EXPECT_EQ(Through(), NavMeshPathStatus::Partial);
    engine::Object::Destroy(obstacle->gameObject());
    Step(2);
    EXPECT_EQ(Through(), NavMeshPathStatus::Complete);
}

TEST_F(NavMeshObstacleTest, NonCarvingObstacleLeavesTheMeshAlone) {
    engine::NavMeshObstacle* obstacle = Obstacle({0, 1, 0});
    obstacle->carving = false;
    Step();
    EXPECT_EQ(Through(), NavMeshPathStatus::Complete);
}

TEST_F(NavMeshObstacleTest, StationaryOnlyObstacleCarvesOnceItRests) {
    engine::NavMeshObstacle* obstacle = Obstacle({-5, 1, 0});
    // An obstacle that has just been placed counts as resting and carves in its first frame, even
    // though it is limited to carving when stationary.
    Step();
    ASSERT_EQ(Through(), NavMeshPathStatus::Partial);
    // Ten moves of 0.5 take it from x = -5 to 0. Its old hole must be filled from the first move
    // on, not just once it rests again.
    for (int i = 0; i < 10; ++i) {
        obstacle->transform()->setPosition(obstacle->transform()->position() + Vector3{0.5f, 0, 0});
        Step();
        ASSERT_EQ(Through(), NavMeshPathStatus::Complete) << "moving, frame " << i;
    }
    Step(10);  // 0.2 s of rest
    EXPECT_EQ(Through(), NavMeshPathStatus::Complete);
    // These steps bring the rest to about 0.6 s, so the wait before carving must lie between 0.2 s
    // and that.
    Step(20);
    EXPECT_EQ(Through(), NavMeshPathStatus::Partial);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1.2f, NavMesh::AllAreas)) << "carved where it came to rest";
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, hit, 0.5f, NavMesh::AllAreas)) << "and no longer where it was";
}

TEST_F(NavMeshObstacleTest, MovingObstacleCarvesAsItGoesWhenAllowed) {
    engine::NavMeshObstacle* obstacle = Obstacle({-5, 1, 0}, false);
    Step();
    // A single jump of 10 units, followed by one Step, must both cut the new hole and fill the old
    // one.
    obstacle->transform()->setPosition({5, 1, 0});
    Step();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, hit, 1.2f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshObstacleTest, CapsuleCarvesARoundHoleAndAgentsGoAround) {
    engine::NavMeshAgent* agent = Agent({-8, 0, 0});
    // The destination is set before the obstacle carves, so the first path runs straight through
    // the place where the hole appears and the agent has to find a new way.
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    engine::NavMeshObstacle* obstacle = Obstacle({0, 1, 0});
    // The box size from Obstacle stays set and would close the corridor, so a complete path shows
    // that the capsule goes by its radius. The radius of 1 plus the agent's leaves room before the
    // walls at z = 3 and -3.
    obstacle->shape = engine::NavMeshObstacle::Shape::Capsule;
    obstacle->radius = 1.0f;
    Step();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1.2f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 2.4f}, hit, 0.3f, NavMesh::AllAreas)) << "room beside it";
    ASSERT_EQ(Through(), NavMeshPathStatus::Complete);

    StepSeconds(8);
    EXPECT_NEAR(agent->transform()->position().x, 8, 0.15f);
}

TEST_F(NavMeshObstacleTest, RotatedBoxCarvesItsTurnedFootprint) {
    engine::NavMeshObstacle* obstacle = Obstacle({0, 1, 0});
    // Unturned, a box 12 deep would close the corridor. Turned by 90 degrees it covers x from -6
    // to 6 but only 0.5 to each side in z, and the path's ends at -8 and 8 stay clear of it.
    obstacle->size = {1, 2, 12};
    obstacle->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));  // now lies along x
    Step();
    EXPECT_EQ(Through(), NavMeshPathStatus::Complete) << "turned along the corridor, it leaves room beside it";
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 0}, hit, 0.8f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 2}, hit, 0.3f, NavMesh::AllAreas));
}

}  // namespace
