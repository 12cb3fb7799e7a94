/*
 * Checks that a placement helper opens one openable component on its own object shortly after
 * waking, then removes itself. The choice falls on the component named in the helper, or else on
 * the first one found, with an error if there were several. An object with nothing to open gets an
 * error too, and the helper leaves all the same. Each test builds the object, steps the engine and
 * reads the counts kept by a small openable component.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/drops/IGroundOpenable.h"
#include "game/drops/PlacementHelper.h"
#include "tests/game/drops/DropsFixture.h"

using namespace Veltrane;

namespace {

// Counts its openings and keeps the flag of the latest one, so a second opening shows up as 2 and
// is not hidden by a plain true.
class CountingOpenable : public engine::Component, public IGroundOpenable {
public:
    int opened = 0;
    bool openedImmediately = false;
    void OnGroundOpen(bool immediately) override {
        ++opened;
        openedImmediately = immediately;
    }
    void OnGroundHidden(bool) override {}
};

using PlacementHelperTest = DropsFixture;

TEST_F(PlacementHelperTest, AnObjectOutsideAnyTileOpensAtOnceOnTheNextFrameAndTheHelperGoes) {
    engine::GameObject* object = engine::GameObject::Create("Bush");
    auto* openable = object->AddComponent<CountingOpenable>();
    // The openable goes on first because the helper looks for one as soon as it is added: the
    // signpost test finds its error logged before any step.
    object->AddComponent<PlacementHelper>();
    EXPECT_EQ(openable->opened, 0) << "not in the frame it wakes";
    Step(1);
    Step(1);
    EXPECT_EQ(openable->opened, 1);
    EXPECT_TRUE(openable->openedImmediately);
    EXPECT_EQ(object->GetComponent<PlacementHelper>(), nullptr);
    // With the helper gone, further frames must leave the count at 1.
    Step(3);
    EXPECT_EQ(openable->opened, 1);
}

// A building that is itself openable, on the object of the chain that opens
// it: the helper opens the part it is told to, and only that one.
TEST_F(PlacementHelperTest, OfTwoOpenablePartsTheNamedOneOpensAndWithoutANameTheFirstOpensWithAnError) {
    for (const bool named : {true, false}) {
        log->Clear();
        engine::GameObject* object = engine::GameObject::Create("Storage Plot");
        // Switched off while it is put together, so the helper wakes with both parts present and
        // its choice already set.
        object->SetActive(false);
        auto* building = object->AddComponent<CountingOpenable>();
        auto* chain = object->AddComponent<CountingOpenable>();
        auto* helper = object->AddComponent<PlacementHelper>();
        if (named) helper->openable = chain;
        object->SetActive(true);
        Step(1);
        Step(1);
        EXPECT_EQ(chain->opened, named ? 1 : 0) << named;
        EXPECT_EQ(building->opened, named ? 0 : 1) << named;
        // Compared with !named, so the named pass also proves that the error stays away.
        EXPECT_EQ(log->Contains(engine::LogLevel::Error,
                                "Object Storage Plot has 2 scripts with IGroundOpenable "
                                "interface and names none; the first is opened"),
                  !named);
        engine::Object::Destroy(object);
        Step(1);
    }
}

TEST_F(PlacementHelperTest, AnObjectWithNothingToOpenIsToldAndTheHelperStillGoes) {
    engine::GameObject* object = engine::GameObject::Create("Signpost");
    object->AddComponent<PlacementHelper>();
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Object Signpost doesn't have script with IGroundOpenable interface"));
    Step(1);
    EXPECT_EQ(object->GetComponent<PlacementHelper>(), nullptr);
}

}  // namespace
