/*
 * Checks how a resource pile turns a count into objects stacked in a grid, and how a storage pile
 * keeps that stack in step with a storage. One helper builds the piles inactive, fills in their
 * settings and then switches them on; the tests drive them by adding and removing resources. The
 * count changes at once while the scaling runs over later frames, so ObjectsCount is read straight
 * away, but frames are stepped before the tests look at grown sizes or at objects that shrink
 * away.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/storages/ResourcePileBehaviour.h"
#include "game/storages/SimpleResourceStorageBehavior.h"
#include "game/storages/StorageResourcePileBehavior.h"
#include "tests/game/storages/StoragesFixture.h"

using namespace Veltrane;

namespace {

class PilesTest : public StoragesFixture {
protected:
    // A 2 × 3 grid, two layers high: room for 12.
    template <class Pile>
    Pile* MakePile(engine::Vector3 at, bool active = true) {
        // The object is switched off before the component goes on, so the pile is first enabled
        // with its grid settings in place. Pass active = false when more has to be set first, such
        // as storageReference, and switch the object on afterwards.
        engine::GameObject* object = engine::GameObject::Create("Wood Pile");
        object->SetActive(false);
        object->transform()->setPosition(at);
        auto* pile = object->AddComponent<Pile>();
        pile->currencyToVisualise = CurrencyType::Wood;
        pile->elementSize = {1.0f, 0.5f, 1.0f};
        pile->elementsOffset = {0.5f, 0.1f, 0.25f};
        pile->resourceScale = {2.0f, 2.0f, 2.0f};
        pile->resourceRotation = {0.0f, 90.0f, 0.0f};
        pile->rows = 2;
        pile->columns = 3;
        pile->layers = 2;
        if (active) object->SetActive(true);
        return pile;
    }
    static int ActiveObjects(const ResourcePileBehaviour& pile, int upTo) {
        int active = 0;
        for (int i = 0; i < upTo; ++i)
            if (pile.Object(i) != nullptr && pile.Object(i)->gameObject()->activeSelf()) ++active;
        return active;
    }
};

// Compares axis by axis with a small tolerance, because the expected places are sums of floats
// such as 0.25 + 0.5 + 0.1 and need not match bit for bit. The text in what names the failing
// index.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The expected places follow from size and gap. Along x the width is 2 × 1 + 0.5 = 2.5, so the
// first centre lies at -1.25 + 0.5 = -0.75. Along z it is 3 × 1 + 2 × 0.25 = 3.5, giving -1.75 +
// 0.5 = -1.25. The second layer is 0.5 + 0.1 higher, at 0.85. Index 4 is row 4 / 3 = 1, column 4 %
// 3 = 1.
TEST_F(PilesTest, APileStacksItsObjectsInACentredGridUpToItsCapacityAndTakesThemOffLastFirst) {
    auto* pile = MakePile<ResourcePileBehaviour>({10.0f, 0.0f, 4.0f});
    // A turn of 45 degrees would move every off-centre object if the grid followed the pile's
    // rotation, so the world positions checked below can tell the two apart.
    pile->transform()->setEulerAngles({0.0f, 45.0f, 0.0f});
    ASSERT_TRUE(pile->IsActive());
    EXPECT_EQ(pile->PileCapacity(), 12);
    // Rows along x are 2.5 wide, columns along z 3.5: the grid is centred.
    const struct {
        int index;
        engine::Vector3 local;
    } cases[] = {
        {0, {-0.75f, 0.25f, -1.25f}},  // first row, first column, bottom layer
        {2, {-0.75f, 0.25f, 1.25f}},  // a row fills its columns along z first
        {4, {0.75f, 0.25f, 0.0f}},  // second row, middle column
        {6, {-0.75f, 0.85f, -1.25f}},  // the second layer starts again at the corner
        {11, {0.75f, 0.85f, 1.25f}},
    };
    for (const auto& c : cases) ExpectNear(pile->GetElementLocalPosition(c.index), c.local, std::to_string(c.index));

    pile->AddResources(14);
    EXPECT_EQ(pile->ObjectsCount(), 12) << "never more than the grid holds";
    pile->AddResources(1);
    EXPECT_EQ(pile->ObjectsCount(), 12);
    EXPECT_EQ(pile->Object(4)->localScale().x, 0.0f) << "each object pops in from nothing";
    // Twenty frames are enough for the pop-in to finish; before that the scale is still on its way
    // from 0 to resourceScale.
    Frame(20);
    for (const auto& c : cases) {
        engine::Transform* object = pile->Object(c.index);
        // The grid keeps to the world axes even though the pile is turned.
        ExpectNear(object->position(), engine::Vector3(10.0f, 0.0f, 4.0f) + c.local,
                   "placed " + std::to_string(c.index));
        ExpectNear(object->localScale(), {2.0f, 2.0f, 2.0f}, "grown " + std::to_string(c.index));
        EXPECT_NEAR(object->eulerAngles().y, 90.0f, 1e-3f);
    }

    // Both transforms are fetched before the removal, because index 11 is no longer part of the
    // pile once the count has dropped to 9.
    engine::Transform* top = pile->Object(11);
    engine::Transform* bottom = pile->Object(0);
    pile->RemoveResources(3);
    EXPECT_EQ(pile->ObjectsCount(), 9);
    EXPECT_TRUE(top->gameObject()->activeSelf()) << "it shrinks before it goes";
    Frame(20);
    EXPECT_FALSE(top->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_TRUE(bottom->gameObject()->activeSelf());

    // Asks for far more than the 9 that are left: the count must stop at 0 and not go negative.
    pile->RemoveResources(50);
    EXPECT_EQ(pile->ObjectsCount(), 0);
    Frame(20);
    EXPECT_FALSE(bottom->gameObject()->activeSelf());
    // With the count back at 0 the two new objects take indices 0 and 1. Their position is right
    // without stepping a frame, unlike their scale.
    pile->AddResources(2);
    ExpectNear(pile->Object(1)->position(), engine::Vector3(10.0f, 0.0f, 4.0f) + pile->GetElementLocalPosition(1),
               "an emptied pile starts again at the bottom");
}

// Both piles watch the same storage of 40 and have room for 12. One to one shows min(wood, 12);
// relative shows wood / 40 × 12 rounded up, so a single resource, 0.3 of an object, is still
// visible.
TEST_F(PilesTest, AStoragePileFollowsItsStorageOneToOneOrInProportionToTheCapacity) {
    auto* storage = MakeStorage<SimpleResourceStorageBehavior>();
    storage->Init("store_Storage", {CurrencyType::Wood, CurrencyType::Stone}, 40);
    auto* oneToOne = MakePile<StorageResourcePileBehavior>({0.0f, 0.0f, 10.0f}, false);
    oneToOne->storageReference = storage;
    oneToOne->gameObject()->SetActive(true);
    auto* relative = MakePile<StorageResourcePileBehavior>({0.0f, 0.0f, 20.0f}, false);
    relative->storageReference = storage;
    relative->visualizationType = ResourcePileVisType::Relative;
    relative->gameObject()->SetActive(true);

    // The wood column is the total in the storage after the step, not the amount moved. The totals
    // rise to full and then fall, so both directions are covered.
    const struct {
        int wood;
        int oneToOne;
        int relative;
    } steps[] = {
        {1, 1, 1},  // the share is rounded up: one resource shows
        {5, 5, 2},  // 5/40 of 12 is 1.5
        {20, 12, 6},  // one object per resource, up to the grid's room
        {40, 12, 12},  // full
        {13, 12, 4},  // 3.9 rounds up to 4
        {0, 0, 0},
    };
    int current = 0;
    for (const auto& step : steps) {
        // Turns the wanted total into a single add or remove: from 40 to 13 it takes out 27.
        if (step.wood > current) storage->AddResources({{CurrencyType::Wood, step.wood - current}});
        if (step.wood < current) storage->RemoveResource({{CurrencyType::Wood, current - step.wood}});
        current = step.wood;
        EXPECT_EQ(oneToOne->ObjectsCount(), step.oneToOne) << step.wood << " wood";
        EXPECT_EQ(relative->ObjectsCount(), step.relative) << step.wood << " wood";
    }
    // The last step left no wood, so an object showing here could only come from the 7 stones.
    storage->AddResources({{CurrencyType::Stone, 7}});
    EXPECT_EQ(oneToOne->ObjectsCount(), 0) << "another kind is not this pile's";

    storage->AddResources({{CurrencyType::Wood, 3}});
    Frame(20);
    // Kept from before the pile is disabled, since afterwards the count is 0 and the object can no
    // longer be looked up as part of the pile.
    engine::Transform* shown = oneToOne->Object(0);
    oneToOne->gameObject()->SetActive(false);
    EXPECT_EQ(oneToOne->ObjectsCount(), 0);
    EXPECT_FALSE(shown->gameObject()->activeSelf()) << "a disabled pile gives its objects back at once";
    // Brings the wood to 4 while the pile is off. Enabling it again has to read the storage
    // afresh, as the change itself went unheard.
    storage->AddResources({{CurrencyType::Wood, 1}});
    EXPECT_EQ(oneToOne->ObjectsCount(), 0) << "and no longer listens";
    oneToOne->gameObject()->SetActive(true);
    EXPECT_EQ(oneToOne->ObjectsCount(), 4) << "enabled again, it shows what the storage holds at once";
}

TEST_F(PilesTest, AStoragePileWithoutAStorageOrOverAStorageWithoutRoomShowsNothing) {
    // Starts before the pile is made, so the message is caught whether it is logged on enabling or
    // by the explicit call.
    engine::LogCapture log;
    auto* unreferenced = MakePile<StorageResourcePileBehavior>({0.0f, 0.0f, 10.0f});
    unreferenced->OnResourceChanged();
    EXPECT_EQ(unreferenced->ObjectsCount(), 0);
    EXPECT_TRUE(log.Contains("Storage pile is not referenced. Object name: Wood Pile"));

    auto* storage = MakeStorage<SimpleResourceStorageBehavior>();
    // With a capacity of 0 the relative share would be 3 / 0, so the pile has to settle on 0
    // objects before dividing.
    storage->Init("store_Storage", {CurrencyType::Wood}, 0);
    auto* pile = MakePile<StorageResourcePileBehavior>({0.0f, 0.0f, 20.0f}, false);
    pile->storageReference = storage;
    pile->visualizationType = ResourcePileVisType::Relative;
    pile->gameObject()->SetActive(true);
    storage->AddResources({{CurrencyType::Wood, 3}});
    EXPECT_EQ(pile->ObjectsCount(), 0) << "no capacity, no share to show (and no division by zero)";
}

}  // namespace
