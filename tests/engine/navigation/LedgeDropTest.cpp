#include "tests/engine/navigation/NavWorld.h"

#include <cmath>

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

// A character that walks by moving its object directly, held on the mesh by
// its agent, and drops down a ledge it is stuck against the way the player
// does: when it moved less than half of what it meant to, it samples the mesh
// one unit ahead, and a point straight below that (within 0.01 in x and z)
// more than 0.5 lower, found on four stuck frames in a row, is where it falls.
class LedgeDropTest : public testing_support::NavWorld {
protected:
    static constexpr float kSpeed = 4.0f;
    static constexpr float kJumpHeight = 0.5f;
    static constexpr int kStuckFramesToFall = 4;
    static constexpr int kGroundMasks = 1 | 8 | 16;

    struct Walk {
        bool fell = false;
        Vector3 stuckAt;
        Vector3 landing;
        Vector3 end;
    };

    // Ground at height 0 centred on `groundX`, and a plateau `height` high on
    // it whose edge wall stands at x = `wall`, facing +x.
    void Build(float groundX, float wall, float height) {
        surface->buildSettings = engine::NavMeshBuildSettings::ForLedgeDrops();
        Ground({groundX, 0, 0}, 24, 12);
        const float back = groundX - 12;
        Block({(wall + back) * 0.5f, height * 0.5f, 0}, {wall - back, height, 12});
        surface->BuildNavMesh();
    }

    static bool LedgeBelow(Vector3 probe, Vector3& landing) {
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(probe, hit, 10, NavMesh::AllAreas) || (hit.mask & kGroundMasks) == 0) return false;
        landing = hit.position;
        return std::fabs(hit.position.x - probe.x) < 0.01f && std::fabs(hit.position.z - probe.z) < 0.01f &&
            hit.position.y < probe.y - kJumpHeight;
    }

    Walk WalkFrom(Vector3 start, Vector3 direction, int frames) {
        engine::Transform* body = Agent(start)->transform();
        body->setRotation(engine::Quaternion::LookRotation(direction));
        Step();
        Walk walk;
        Vector3 previous = body->position();
        int stuckFrames = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Vector3 here = body->position();
            const bool stuck = Vector3::Distance(previous, here) < kSpeed * kStep * 0.5f;
            if (!stuck) stuckFrames = 0;
            previous = here;
            Vector3 landing;
            if (stuck && LedgeBelow(here + body->forward(), landing) && ++stuckFrames == kStuckFramesToFall) {
                walk.fell = true;
                walk.stuckAt = here;
                walk.landing = landing;
                break;
            }
            body->setPosition(here + direction * (kSpeed * kStep));
            Step();
        }
        walk.end = body->position();
        return walk;
    }
};

struct Drop {
    float groundX;
    float wall;
};

class OneUnitDropTest : public LedgeDropTest, public testing::WithParamInterface<Drop> {};

TEST_P(OneUnitDropTest, IsFoundAheadAndFallenDown) {
    const Drop& c = GetParam();
    Build(c.groundX, c.wall, 1.0f);
    const Walk walk = WalkFrom({c.wall - 3, 1, 0.3f}, {1, 0, 0}, 150);
    ASSERT_TRUE(walk.fell) << "stopped at x " << walk.end.x << " without finding the ground below";
    EXPECT_LT(walk.stuckAt.x, c.wall) << "it fell from the plateau";
    EXPECT_GT(walk.landing.x, c.wall) << "onto the ground beyond the wall";
    EXPECT_NEAR(walk.stuckAt.y - walk.landing.y, 1.0f, 0.11f);
}

// The wall at several places within one cell of the grid, and far from the
// origin, where float spacing is coarser: straight at the wall, the plateau's
// own edge is exactly as far from the point ahead as the ground below it, and
// the sample's tie rule (the lower one wins) must still hold there.
INSTANTIATE_TEST_SUITE_P(WallPositions, OneUnitDropTest,
                         testing::Values(Drop{0, 0}, Drop{0, 0.04f}, Drop{0, 0.08f}, Drop{0, 0.11f},
                                         Drop{63.7f, 63.75f}, Drop{-517.9f, -517.85f}));

class LowStepTest : public LedgeDropTest, public testing::WithParamInterface<float> {};

TEST_P(LowStepTest, IsWalkedDownWithoutAFall) {
    const float wall = GetParam();
    Build(0, wall, 0.4f);
    const Walk walk = WalkFrom({wall - 3, 0.4f, 0.3f}, {1, 0, 0}, 150);
    EXPECT_FALSE(walk.fell);
    EXPECT_GT(walk.end.x, wall + 3) << "walked on past the step";
    EXPECT_NEAR(walk.end.y, 0.0f, 0.15f) << "on the lower ground";
}

INSTANTIATE_TEST_SUITE_P(WallPositions, LowStepTest, testing::Values(0.0f, 0.05f, 0.1f));

}  // namespace
