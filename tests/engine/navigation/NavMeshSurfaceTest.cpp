/*
 * Follows a surface from its sources to a mesh that can be queried. Geometry comes either from
 * sources added to the surface or from colliders in the world. BuildNavMesh has the mesh ready
 * when it returns, while UpdateNavMesh hands back an operation that finishes in a later Step, and
 * until then the previous mesh answers. Most checks sample a point with a short reach, so that one
 * piece of geometry at a time decides the result.
 */
#include "tests/engine/navigation/NavWorld.h"

#include "engine/navigation/NavMeshInstance.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

class NavMeshSurfaceTest : public testing_support::NavWorld {};

TEST_F(NavMeshSurfaceTest, UpdateCompletesOnALaterFrameAndRaisesBuiltOnce) {
    Ground({0, 0, 0}, 10, 10);
    int builtCount = 0;
    surface->built.Add([&](engine::NavMeshSurface&) { ++builtCount; });

    auto operation = surface->UpdateNavMesh();
    // The second request comes before the first has finished, so it gets the same operation, and
    // one build with one built event serves both.
    auto joined = surface->UpdateNavMesh();
    NavMeshHit hit;
    EXPECT_EQ(operation, joined);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas)) << "old (no) mesh until done";

    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(builtCount, 1);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    // Further frames must not build or raise the event again once the request is done.
    Step(3);
    EXPECT_EQ(builtCount, 1);
}

TEST_F(NavMeshSurfaceTest, RebuildPicksUpGeometryAddedSince) {
    Ground({0, 0, 0}, 10, 10);
    surface->BuildNavMesh();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 1, NavMesh::AllAreas));
    // The new ground starts at x = 25, well away from the first one's edge at 5, so a hit at 30
    // can only come from geometry added after the first build.
    Ground({30, 0, 0}, 10, 10);
    surface->UpdateNavMesh();
    Step();
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 1, NavMesh::AllAreas));
}

TEST_F(NavMeshSurfaceTest, OnlyEnabledSurfacesAreQueriedAndEachBuildsAlone) {
    Ground({0, 0, 0}, 10, 10);
    surface->BuildNavMesh();
    engine::GameObject* sub = engine::GameObject::Create("SubWorld");
    auto* subSurface = sub->AddComponent<engine::NavMeshSurface>();
    // The last argument gives this ground to the second surface. Each build must take in its own
    // geometry only, yet queries search both meshes.
    Ground({200, 0, 0}, 10, 10, -1, subSurface);
    subSurface->BuildNavMesh();

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({200, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::HasPath({0, 0, 0}, {200, 0, 0})) << "separate meshes are not joined";

    // Switching a surface off or on takes effect at once, with no Step. The mesh is kept
    // meanwhile, so enabling it again needs no new build.
    subSurface->setEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({200, 0, 0}, hit, 1, NavMesh::AllAreas));
    subSurface->setEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition({200, 0, 0}, hit, 1, NavMesh::AllAreas)) << "data survives switching off";
    engine::Object::DestroyImmediate(sub);
    EXPECT_FALSE(NavMesh::SamplePosition({200, 0, 0}, hit, 1, NavMesh::AllAreas));
}

TEST_F(NavMeshSurfaceTest, CollectsSolidCollidersWithAreaOverrides) {
    // The objects stand 30 apart so that each sample can reach one of them at most. Boxes 1 high
    // centred at -0.5 have their tops at y = 0, where the samples are taken.
    engine::GameObject* ground = engine::GameObject::Create("ground", world->transform());
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->setSize({20, 1, 20});
    engine::GameObject* pond = engine::GameObject::Create("pond", world->transform());
    pond->transform()->setPosition({30, -0.5f, 0});
    pond->AddComponent<engine::BoxCollider>()->setSize({6, 1, 6});
    pond->AddComponent<engine::NavMeshModifier>()->SetArea(NavMesh::GetAreaFromName("Water"));
    engine::GameObject* trigger = engine::GameObject::Create("trigger", world->transform());
    trigger->transform()->setPosition({60, -0.5f, 0});
    // Apart from the trigger flag this box has the same size and height as the pond's, so the flag
    // alone explains why it yields no mesh.
    auto* zone = trigger->AddComponent<engine::BoxCollider>();
    zone->setSize({6, 1, 6});
    zone->setIsTrigger(true);
    engine::GameObject* ball = engine::GameObject::Create("ball", world->transform());
    ball->transform()->setPosition({-30, -2, 0});
    // With its centre at y = -2 and a radius of 2, the ball's top is at 0. Its bounds make a flat
    // square 4 wide there, enough to leave walkable mesh after the edges are taken in.
    ball->AddComponent<engine::SphereCollider>()->setRadius(2);
    engine::GameObject* ignored = engine::GameObject::Create("ignored", world->transform());
    ignored->transform()->setPosition({0, -0.5f, 30});
    ignored->AddComponent<engine::BoxCollider>()->setSize({6, 1, 6});
    ignored->AddComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
    surface->BuildNavMesh();

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1);
    ASSERT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 8);
    EXPECT_FALSE(NavMesh::SamplePosition({60, 0, 0}, hit, 1, NavMesh::AllAreas)) << "triggers are not ground";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 30}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({-30, 0, 0}, hit, 0.5f, NavMesh::AllAreas)) << "a sphere as its bounds";
}

TEST_F(NavMeshSurfaceTest, BadGeometryIsLoggedAndBuildsSafely) {
    // Building with no sources logs a warning and leaves an empty mesh. A failed sample then sets
    // hit to false and the distance to infinity, so a distance comparison cannot mistake it for a
    // near hit.
    surface->BuildNavMesh();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no geometry"));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.distance, engine::Maths::Infinity);

    // Area 99 does not exist, so the box is built as area 0 after a warning. The mesh source has
    // two vertices but an index of 7. It must be reported without spoiling the box built along
    // with it.
    surface->AddSource(engine::NavMeshBuildSource::Box(Vector3{0, -0.5f, 0}, {10, 1, 10}, 99));
    surface->AddSource(
        engine::NavMeshBuildSource::Mesh(engine::Matrix4x4::identity(), {{0, 0, 0}, {1, 0, 0}}, {0, 1, 7}));
    surface->BuildNavMesh();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "out of range"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "outside its vertices"));
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.area, 0);
    // The same point was found just above with a reach of 1, so it is the NaN distance that makes
    // this call fail. It is refused with a warning.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, std::nanf(""), NavMesh::AllAreas));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SamplePosition"));
}

TEST_F(NavMeshSurfaceTest, MeshSourcesWalkWhicheverWayTheyAreWound) {
    // Both sources use these corners with opposite winding. For 0, 1, 2 the cross product of the
    // edges (10, 0, 0) and (10, 0, 10) is (0, -100, 0), which points down, while 0, 2, 1 points
    // up. Both must be walkable from above.
    const std::vector<Vector3> quad = {{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}};
    surface->AddSource(engine::NavMeshBuildSource::Mesh(engine::Matrix4x4::identity(), quad, {0, 1, 2, 0, 2, 3}));
    surface->AddSource(
        engine::NavMeshBuildSource::Mesh(engine::Matrix4x4::Translate({20, 0, 0}), quad, {0, 2, 1, 0, 3, 2}));
    surface->BuildNavMesh();
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 1, 0}, hit, 0.3f, NavMesh::AllAreas));
    // The second quad is shifted by 20 and covers x from 15 to 25, so the first one, which ends at
    // 5, cannot answer for it.
    EXPECT_TRUE(NavMesh::SamplePosition({20, 1, 0}, hit, 0.3f, NavMesh::AllAreas));
}

}  // namespace
