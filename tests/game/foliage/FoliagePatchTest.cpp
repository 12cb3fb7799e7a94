#include <gtest/gtest.h>

#include <algorithm>

#include "content/worlds/elements/FoliageBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foliage/FoliageController.h"
#include "game/foliage/FoliagePatch.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vector3;
using Veltrane::FoliageController;
using Veltrane::FoliagePatch;

class FoliageWithThePlayerTest : public testing_support::PlayerFixture {
protected:
    static bool Listed(const engine::Transform* agent) {
        const auto& agents = FoliageController::foliageAgents();
        return std::any_of(agents.begin(), agents.end(), [agent](const auto& entry) { return entry.get() == agent; });
    }
};

// The player set up in a world is the foliage's agent: a patch it walks into
// bends, the more the closer, and stands up again when it walks away; the
// player leaves the list when it goes.
TEST_F(FoliageWithThePlayerTest, ThePlayerBendsTheGrassItWalksThroughUntilItGoes) {
    engine::Ref<FoliagePatch> grass;
    LoadWorld([&grass](content::WorldBuilder& world) {
        grass = content::FoliageBuilder::Build(world, {5.0f, 0.0f, 5.0f})->GetComponent<FoliagePatch>();
    });
    ASSERT_TRUE(grass);
    ASSERT_TRUE(Listed(Player().transform()));

    PlaceAt({10.0f, 0.0f, 10.0f});
    EXPECT_EQ(grass->Bend(), 0.0f);

    PlaceAt({6.0f, 0.0f, 5.0f});
    const float atTheEdge = grass->Bend();
    PlaceAt({5.25f, 0.0f, 5.0f});
    EXPECT_GT(atTheEdge, 0.0f);
    EXPECT_GT(grass->Bend(), atTheEdge);
    EXPECT_TRUE(log->Contains("[Foliage]: Grass 1 bends away"));

    PlaceAt({10.0f, 0.0f, 10.0f});
    EXPECT_EQ(grass->Bend(), 0.0f);
    EXPECT_TRUE(log->Contains("[Foliage]: Grass 1 stands up again"));

    engine::Object::Destroy(Player().gameObject());
    Frames(2);
    EXPECT_TRUE(FoliageController::foliageAgents().empty());
}

// Entries beyond the published count are left from an earlier frame: the
// patch follows the count, and the nearest of several agents.
TEST_F(FoliageWithThePlayerTest, APatchReadsOnlyTheCountedAgentsAndTheNearestWins) {
    engine::Ref<FoliagePatch> grass;
    LoadWorld([&grass](content::WorldBuilder& world) {
        grass = content::FoliageBuilder::Build(world, {-5.0f, 0.0f, -5.0f})->GetComponent<FoliagePatch>();
    });
    FoliageController::RemoveFoliageAgent(Player().transform());
    engine::GameObject* far = engine::GameObject::Create("far");
    far->transform()->setPosition({-5.0f, 0.0f, -6.2f});
    engine::GameObject* near = engine::GameObject::Create("near");
    near->transform()->setPosition({-5.0f, 0.0f, -5.3f});

    FoliageController::RegisterFoliageAgent(far->transform());
    Frames(1);
    const float farBend = grass->Bend();
    FoliageController::RegisterFoliageAgent(near->transform());
    Frames(1);
    EXPECT_GT(farBend, 0.0f);
    EXPECT_GT(grass->Bend(), farBend);

    // With nobody listed the array still holds both, under a count of 0.
    FoliageController::RemoveFoliageAgent(near->transform());
    FoliageController::RemoveFoliageAgent(far->transform());
    Frames(1);
    EXPECT_EQ(grass->Bend(), 0.0f);
}

}  // namespace
