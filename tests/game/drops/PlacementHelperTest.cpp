/*
 * Checks that a helper component opens its object's ground content once, a frame or so after it
 * wakes, and then removes itself. The fake openable counts the calls and keeps the last immediate
 * flag, which lets the tests tell an instant opening from an animated one. Without anything to
 * open, an error is logged and the helper is removed all the same.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/drops/IGroundOpenable.h"
#include "game/drops/PlacementHelper.h"
#include "tests/game/drops/DropsFixture.h"

using namespace Veltrane;

namespace {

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
    object->AddComponent<PlacementHelper>();
    EXPECT_EQ(openable->opened, 0) << "not in the frame it wakes";
    Step(1);
    Step(1);
    EXPECT_EQ(openable->opened, 1);
    EXPECT_TRUE(openable->openedImmediately);
    EXPECT_EQ(object->GetComponent<PlacementHelper>(), nullptr);
    // Three more frames would show a second opening if the helper were still at work.
    Step(3);
    EXPECT_EQ(openable->opened, 1);
}

TEST_F(PlacementHelperTest, AnObjectWithNothingToOpenIsToldAndTheHelperStillGoes) {
    engine::GameObject* object = engine::GameObject::Create("Signpost");
    object->AddComponent<PlacementHelper>();
    // The error is expected before the first step, so the search for an openable happens while the
    // component is being added.
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Object Signpost doesn't have script with IGroundOpenable interface"));
    Step(1);
    EXPECT_EQ(object->GetComponent<PlacementHelper>(), nullptr);
}

}  // namespace
