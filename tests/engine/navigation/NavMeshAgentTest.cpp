/*
 * Walks agents over a 20 by 20 ground and checks what they report and where their objects end up,
 * for both ways of driving an agent. Either the test sets a destination and the agent carries its
 * object along the path, or the test moves the object itself and the next Step brings it back onto
 * the mesh. The fixture lays the ground but leaves the build to the tests, because some add a
 * plateau or water first. A step lasts 0.02 s, so frame counts can be read as travel time.
 */
#include "tests/engine/navigation/NavWorld.h"

#include <cmath>

namespace {

using engine::Maths;
using engine::NavMesh;
using engine::NavMeshPathStatus;
using engine::Vector3;

class NavMeshAgentTest : public testing_support::NavWorld {
protected:
    void SetUp() override {
        NavWorld::SetUp();
        Ground({0, 0, 0}, 20, 20);
    }
};

TEST_F(NavMeshAgentTest, ReachesItsDestinationAndReportsZeroRemaining) {
    surface->BuildNavMesh();
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    // With no path an agent on the mesh reports 0, the same value as on arrival, so callers need
    // hasPath to tell the two apart.
    EXPECT_EQ(agent->remainingDistance(), 0.0f) << "no path yet";

    ASSERT_TRUE(agent->SetDestination({5, 0, 3}));
    // The path is ready as soon as SetDestination returns, with no Step between. Its length is the
    // straight line from (-5, 0) to (5, 3): sqrt(10 * 10 + 3 * 3), about 10.44.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(agent->remainingDistance(), std::sqrt(109.0f), 0.2f);

    // Five steps are 0.1 s, so from rest the speed can be at most acceleration * 0.1.
    Step(5);
    EXPECT_LE(agent->velocity().magnitude(), agent->acceleration * 0.1f + 0.01f) << "speeds up at its acceleration";
    EXPECT_GT(agent->velocity().magnitude(), 0.0f);
    StepSeconds(1);
    EXPECT_NEAR(agent->velocity().magnitude(), agent->speed, 0.01f) << "cruises at its speed";
    EXPECT_GT(Vector3::Dot(agent->transform()->forward(), Vector3{10, 0, 3}.normalized()), 0.99f);

    StepSeconds(5);
    // Arrival is exact for the distance and the velocity, while the position gets 0.15 of slack
    // because the mesh may lie slightly off the ground's height.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {5, 0, 3}), 0.0f, 0.15f);
}

TEST_F(NavMeshAgentTest, StopsShortByItsStoppingDistanceAndObeysStopAndReset) {
    surface->BuildNavMesh();
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(6);
    // The lower bound matters as much as the upper one: an agent that overshot into its stopping
    // distance would also pass the first check.
    EXPECT_LE(agent->remainingDistance(), 1.0f);
    EXPECT_GT(agent->remainingDistance(), 0.8f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());

    // With the stopping distance gone, the agent still has a path and nearly one unit to walk, so
    // staying put for a second can only come from isStopped.
    agent->stoppingDistance = 0;
    agent->setIsStopped(true);
    const Vector3 held = agent->transform()->position();
    StepSeconds(1);
    EXPECT_EQ(agent->transform()->position(), held);
    agent->setIsStopped(false);
    // The path is dropped before the next Step. Otherwise the agent, free to move again, would
    // walk the last unit.
    agent->ResetPath();
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    StepSeconds(1);
    EXPECT_EQ(agent->transform()->position(), held);
}

TEST_F(NavMeshAgentTest, OffTheMeshItCannotTakeADestinationAndDistanceIsUnknown) {
    surface->BuildNavMesh();
    engine::NavMeshAgent* agent = Agent({0, 40, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->remainingDistance(), Maths::Infinity);
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SetDestination"));

    // Enabling is what ties the agent to the mesh, so the object is moved while the agent is off
    // and no Step is needed before the checks.
    agent->setEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->transform()->setPosition({1, 0.3f, 1});
    agent->setEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f) << "placed on the mesh when switched on";
}

TEST_F(NavMeshAgentTest, WarpMovesTheObjectEvenWhileItOrItsAgentIsOff) {
    surface->BuildNavMesh();
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));

    agent->gameObject()->SetActive(false);
    // The warp also takes the mesh's height: y goes from the 0.5 asked for to about 0, although
    // the object is inactive.
    EXPECT_TRUE(agent->Warp({3, 0.5f, 3}));
    EXPECT_NEAR(agent->transform()->position().x, 3, 0.01f);
    EXPECT_NEAR(agent->transform()->position().z, 3, 0.01f);
    EXPECT_NEAR(agent->transform()->position().y, 0, 0.15f);

    agent->gameObject()->SetActive(true);
    agent->setEnabled(false);
    agent->Warp({-3, 0, -3});
    EXPECT_NEAR(agent->transform()->position().x, -3, 0.01f);
    agent->setEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath()) << "a warp drops the path";
    // The old path led to x = 5, so an agent that had kept it would leave -3 within these ten
    // steps.
    Step(10);
    EXPECT_NEAR(agent->transform()->position().x, -3, 0.01f);

    // A failed warp returns false but still moves the object, which leaves the agent off the mesh.
    EXPECT_FALSE(agent->Warp({0, 0, 60})) << "far from any mesh";
    EXPECT_NEAR(agent->transform()->position().z, 60, 0.01f);
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, DirectlyMovedObjectSlidesAlongTheEdge) {
    surface->BuildNavMesh();
    engine::NavMeshAgent* agent = Agent({5, 0, 0});
    engine::Transform* t = agent->transform();
    // Forty moves add up to 12 in x and 2 in z. From x = 5 that would end at 17, past the ground's
    // edge at 10, so x is held about an agent radius inside it while z still gains its full 2.
    for (int i = 0; i < 40; ++i) {
        t->setPosition(t->position() + Vector3{0.3f, 0, 0.05f});
        Step();
    }
    EXPECT_NEAR(t->position().x, 9.5f, 0.2f) << "held at the eroded edge";
    EXPECT_NEAR(t->position().z, 2.0f, 0.1f) << "the sideways part of each move is kept";
    EXPECT_NEAR(t->position().y, 0.0f, 0.15f);

    t->setPosition({0, 3, 0});
    Step();
    EXPECT_NEAR(t->position().y, 0.0f, 0.15f) << "takes the mesh's height";
}

TEST_F(NavMeshAgentTest, DirectlyMovedObjectFollowsAPlateauAndDoesNotStepOffIt) {
    Block({0, 0.4f, 0}, {6, 0.8f, 6});  // a plateau 0.8 high: too high to step
    surface->BuildNavMesh();
    engine::NavMeshAgent* onTop = Agent({0, 0.8f, 0});
    engine::NavMeshAgent* below = Agent({-8, 0, 0});
    ASSERT_TRUE(onTop->isOnNavMesh());
    // Each agent is pushed 6 units in x. Unhindered, the upper one would end at 6 and the lower
    // one at -2, both across the plateau's sides at 3 and -3. Heights are checked every frame, so
    // a brief hop to the other level fails too.
    for (int i = 0; i < 60; ++i) {
        onTop->transform()->setPosition(onTop->transform()->position() + Vector3{0.1f, 0, 0});
        below->transform()->setPosition(below->transform()->position() + Vector3{0.1f, 0, 0});
        Step();
        ASSERT_NEAR(onTop->transform()->position().y, 0.8f, 0.15f) << "frame " << i;
        ASSERT_NEAR(below->transform()->position().y, 0.0f, 0.15f) << "frame " << i;
    }
    EXPECT_LT(onTop->transform()->position().x, 3.0f);
    EXPECT_GT(onTop->transform()->position().x, 2.0f);
    EXPECT_LT(below->transform()->position().x, -3.0f) << "stopped by the plateau's side";
    EXPECT_GT(below->transform()->position().x, -4.0f);

    // The way down is what the ledge sample finds: the lower mesh right under a
    // point past the edge.
    engine::NavMeshHit hit;
    // The upper mesh ends before x = 3, at least 1.5 away from this point, while the ground is
    // only 0.8 below it, so the nearest point is straight down.
    ASSERT_TRUE(NavMesh::SamplePosition({4.5f, 0.8f, 0}, hit, 10, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    EXPECT_NEAR(hit.position.x, 4.5f, 0.01f);
}

TEST_F(NavMeshAgentTest, AreaMaskLimitsWhereItGoes) {
    // The water covers x from -2 to 2 over the full depth of the ground, so there is no way round
    // it for an agent limited to area 0, whose mask is 1.
    Ground({0, 0.01f, 0}, 4, 20, kWater);
    surface->BuildNavMesh();
    engine::NavMeshAgent* agent = Agent({-6, 0, 0});
    agent->areaMask = 1;
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    StepSeconds(5);
    EXPECT_LT(agent->transform()->position().x, -1.5f);
    // The object is put in the middle of the river, and one Step must return it to the bank it
    // came from.
    agent->transform()->setPosition({0, 0, 0});
    Step();
    EXPECT_LT(agent->transform()->position().x, -1.5f) << "not dragged into the water either";
}

TEST_F(NavMeshAgentTest, KeepsWalkingAfterItsSurfaceIsRebuilt) {
    surface->BuildNavMesh();
    engine::NavMeshAgent* agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(1);
    // The rebuild replaces the mesh under an agent in mid-walk. It must find its place on the new
    // one and go on to the old destination without a second SetDestination.
    surface->UpdateNavMesh();
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    StepSeconds(5);
    EXPECT_NEAR(agent->transform()->position().x, 5, 0.15f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

}  // namespace
