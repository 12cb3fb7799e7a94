/*
 * Asks the static NavMesh queries about small worlds whose answers can be worked out by hand: area
 * names and masks, nearest points and paths. Each test that needs a mesh lays its ground first and
 * then builds, since queries read the built mesh and not the geometry. Area numbers and masks are
 * two forms of one value, the mask being 1 shifted left by the number, so water is area 3 and mask
 * 8.
 */
#include "tests/engine/navigation/NavWorld.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

class NavMeshQueryTest : public testing_support::NavWorld {};

TEST_F(NavMeshQueryTest, AreasByName) {
    const struct {
        const char* name;
        int area;
    } cases[] = {{"Walkable", 0}, {"Not Walkable", 1}, {"Jump", 2}, {"Water", 3}, {"Shore", 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(NavMesh::GetAreaFromName(c.name), c.area) << c.name;
        EXPECT_EQ(NavMesh::GetAreaMask(c.name), 1 << c.area) << c.name;
    }
    // An unknown name gives -1 and a warning that contains the name. The result must be checked
    // before it is used as a shift count.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Lava"));
    EXPECT_EQ(NavMesh::GetAreaCost(2), 2.0f);
}

// Ground with a pond ringed by shore, as the worlds lay them out. Where
// areas overlap the higher number wins, so water and shore cover the ground.
TEST_F(NavMeshQueryTest, SamplingTellsWaterShoreAndGroundApartByMask) {
    Ground({0, 0, 0}, 30, 30);
    // The pond reaches 4 from the centre and the four strips form a closed ring from 4 to 5. The
    // distances expected below follow from this: shore at 4 and bare ground at 5.
    Ground({0, 0.01f, 0}, 8, 8, kWater);
    Ground({0, 0.01f, 4.5f}, 10, 1, kShore);
    Ground({0, 0.01f, -4.5f}, 10, 1, kShore);
    Ground({4.5f, 0.01f, 0}, 1, 8, kShore);
    Ground({-4.5f, 0.01f, 0}, 1, 8, kShore);
    surface->BuildNavMesh();

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 8);
    EXPECT_EQ(hit.area, kWater);
    ASSERT_TRUE(NavMesh::SamplePosition({4.5f, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 16);
    ASSERT_TRUE(NavMesh::SamplePosition({10, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1);

    // Ground only: the nearest ground lies beyond the shore, about 5 away.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, 1));
    EXPECT_EQ(hit.area, 0);
    EXPECT_NEAR(hit.distance, 5.0f, 0.4f);
    // The same query with a shorter reach fails, so the mask must not be dropped in favour of the
    // water right at the point.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 3, 1)) << "no ground within 3";
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, 1 << kShore));
    EXPECT_NEAR(hit.distance, 4.0f, 0.4f);
}

TEST_F(NavMeshQueryTest, EquallyNearCandidatesGoToTheLowerOneWhateverTheOrder) {
    // The low ground belongs to A and the high water to B in both passes. What changes is which
    // surface is added and built first, so a result that hung on that order would fail one pass.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        engine::GameObject* a = engine::GameObject::Create("A");
        engine::GameObject* b = engine::GameObject::Create("B");
        auto* first = (reversed ? b : a)->AddComponent<engine::NavMeshSurface>();
        auto* second = (reversed ? a : b)->AddComponent<engine::NavMeshSurface>();
        Ground({0, 0, 0}, 6, 6, -1, a->GetComponent<engine::NavMeshSurface>());
        Ground({0, 3, 0}, 6, 6, kWater, b->GetComponent<engine::NavMeshSurface>());
        first->BuildNavMesh();
        second->BuildNavMesh();
        NavMeshHit low, high, middle;
        // The heights are measured instead of taken as 0 and 3, because the mesh can lie a little
        // off its geometry and the midpoint must be equally far from both. A reach of 1 keeps each
        // sample to its own floor.
        ASSERT_TRUE(NavMesh::SamplePosition({0, 0.2f, 0}, low, 1, NavMesh::AllAreas));
        ASSERT_TRUE(NavMesh::SamplePosition({0, 3.2f, 0}, high, 1, NavMesh::AllAreas));
        ASSERT_TRUE(
            NavMesh::SamplePosition({0, (low.position.y + high.position.y) * 0.5f, 0}, middle, 3, NavMesh::AllAreas));
        EXPECT_EQ(middle.area, 0);
        EXPECT_EQ(middle.position.y, low.position.y);
        // Both surfaces must go before the next pass, or its samples would find the meshes of this
        // one too.
        engine::Object::DestroyImmediate(a);
        engine::Object::DestroyImmediate(b);
    }
}

TEST_F(NavMeshQueryTest, RebuiltSurfaceWithAWallRoutesAroundIt) {
    Ground({0, 0, 0}, 20, 20);
    surface->BuildNavMesh();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    EXPECT_EQ(path.corners().size(), 2u);
    EXPECT_NEAR(path.Length(), 16.0f, 0.1f);

    // The wall ends at z = 6 and -6 and leaves a gap on both sides. Even a route that just touches
    // (0, 6) is 2 * sqrt(8 * 8 + 6 * 6) = 20 long, so a length above 19 cannot belong to a path
    // through the wall.
    Block({0, 1.5f, 0}, {1, 3, 12});  // a wall across the straight line
    surface->UpdateNavMesh();
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    EXPECT_GT(path.corners().size(), 2u);
    EXPECT_GT(path.Length(), 19.0f);
    // The wall's half size is 0.5 by 6, and the limits tested add roughly the agent radius to it,
    // so a corner that hugs the wall too closely fails as well.
    for (const Vector3& corner : path.corners())
        EXPECT_FALSE(std::fabs(corner.x) < 1.0f && std::fabs(corner.z) < 6.4f) << "corner inside the wall";
}

TEST_F(NavMeshQueryTest, PathToAnUnreachableIslandIsPartialAndEndsAtTheShoreNearest) {
    Ground({0, 0, 0}, 10, 10);
    Ground({20, 0, 0}, 4, 4);
    surface->BuildNavMesh();

    NavMeshPath path;
    // A partial path still makes CalculatePath return true, so callers who need to arrive must
    // check the status or use HasPath, which is false here. The path ends near 4.5, the ground's
    // edge at 5 less the agent radius.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {20, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
    ASSERT_FALSE(path.corners().empty());
    EXPECT_NEAR(path.corners().back().x, 4.5f, 0.5f);
    EXPECT_NEAR(path.corners().back().z, 0.0f, 0.3f);
    EXPECT_FALSE(NavMesh::HasPath({0, 0, 0}, {20, 0, 0}));
    EXPECT_TRUE(NavMesh::HasPath({0, 0, 0}, {3, 0, 3}));

    // The path object still holds the earlier result, and a failed call must clear its corners as
    // well as its status.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 50, 0}, {3, 0, 3}, NavMesh::AllAreas, path)) << "start off the mesh";
    EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshQueryTest, AreaMaskKeepsPathsOffExcludedAreas) {
    Ground({0, 0, 0}, 20, 6);
    Ground({0, 0.01f, 0}, 4, 6, kWater);  // a river across the strip
    surface->BuildNavMesh();
    EXPECT_TRUE(NavMesh::HasPath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas));
    NavMeshPath path;
    // Mask 1 admits area 0 alone. The river spans the strip from x = -2 to 2, so the path has to
    // end on the near bank.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, 1, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners().back().x, -1.5f);
}

}  // namespace
