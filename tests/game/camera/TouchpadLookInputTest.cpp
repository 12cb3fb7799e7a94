/*
 * Presses simulated keys bound to a two-axis action and checks the value that the look input
 * passes on for each axis after a frame. Axis 0 is horizontal and axis 1 vertical; any other index
 * tried gives 0.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputAction2D.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "game/camera/TouchpadLookInput.h"
#include "tests/fixtures/GameFixture.h"

namespace {

using engine::Key;

class TouchpadLookInputTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The keys are given in the order up, down, left, right, which makes the right arrow +1 on
        // axis 0 and the up arrow +1 on axis 1.
        action.AddKeys({{Key::UpArrow}, {Key::DownArrow}, {Key::LeftArrow}, {Key::RightArrow}});
        look = engine::GameObject::Create("Rig")->AddComponent<Veltrane::TouchpadLookInput>();
        look->lookAction = &action;
    }
    void Step() { engine->Step(kFrame); }

    engine::InputAction2D action;
    Veltrane::TouchpadLookInput* look = nullptr;
};

TEST_F(TouchpadLookInputTest, FeedsTheActionsValuePerAxisWhileEnabled) {
    engine::InputSystem::Current().keyboard().SetKey(Key::RightArrow, true);
    Step();
    EXPECT_FLOAT_EQ(look->GetAxisValue(0), 1.0f);
    EXPECT_FLOAT_EQ(look->GetAxisValue(1), 0.0f);
    EXPECT_FLOAT_EQ(look->GetAxisValue(2), 0.0f) << "only two axes";
    EXPECT_FLOAT_EQ(look->GetAxisValue(-1), 0.0f);

    // The right arrow is still held, so the zero comes from the disabled component and not from
    // the keys.
    look->setEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(look->GetAxisValue(0), 0.0f) << "a disabled input feeds nothing";
    // The keys change before the next frame, so a value kept from before the component was
    // disabled would show up on axis 0.
    look->setEnabled(true);
    engine::InputSystem::Current().keyboard().SetKey(Key::RightArrow, false);
    engine::InputSystem::Current().keyboard().SetKey(Key::UpArrow, true);
    Step();
    EXPECT_FLOAT_EQ(look->GetAxisValue(0), 0.0f);
    EXPECT_FLOAT_EQ(look->GetAxisValue(1), 1.0f);
}

}  // namespace
