/*
 * Checks a button in the interface that can also be pressed from the gamepad, and the tag groups
 * that decide which such buttons respond. The active groups are static state shared by all these
 * buttons, so set-up puts them into a known state. A touch click changes the groups at once, while
 * a gamepad press changes them two frames later and delivers the click through the interface
 * afterwards. The remaining tests cover when the icon is visible and how its highlight animates.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/control/GamepadData.h"
#include "tests/game/control/ControlFixture.h"

namespace {

using Veltrane::Control;
using Veltrane::GamepadButtonType;
using Veltrane::InputType;
using Veltrane::UIGamepadButton;
using Veltrane::UIGamepadButtonTag;

// The in-game page's inventory button: it answers A while the Game group is
// active, and hands the gamepad over to the inventory's group.
class UIGamepadButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        icons.data = {{GamepadButtonType::A, &spriteA}, {GamepadButtonType::B, &spriteB}};
        StartWith(InputType::Keyboard);
        Control::SetGamepadData(&icons);
        icons.Initialise();
        engine::Canvas* canvas = MakeCanvas("UIGame");
        engine::GameObject* object = engine::GameObject::Create("Inventory Button", canvas->transform());
        // Kept inactive while its parts are added, so the gamepad button wakes with its type,
        // groups and icon already set when the object is activated below.
        object->SetActive(false);
        engine::RectTransform::Of(*object);
        button = object->AddComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks; });
        engine::GameObject* iconObject = engine::GameObject::Create("Icon", object->transform());
        icon = iconObject->AddComponent<engine::Image>();
        gamepadButton = object->AddComponent<UIGamepadButton>();
        gamepadButton->buttonType = GamepadButtonType::A;
        gamepadButton->buttonTag = UIGamepadButtonTag::Game;
        gamepadButton->buttonsToDisable = UIGamepadButtonTag::Game;
        gamepadButton->buttonsToEnable = UIGamepadButtonTag::Inventory;
        gamepadButton->gamepadButtonIcon = icon;
        object->SetActive(true);
        // Clearing first leaves Game as the one active group, whatever waking the button did to
        // the shared tags.
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
    }

    void SwitchToGamepad() {
        gamepad().setConnected(true);
        // Pushing the stick is what makes the hub switch; letting it go afterwards leaves the
        // gamepad in charge, since a stick at rest does not switch anything back.
        gamepad().SetLeftStick({0, 1});
        Step();
        gamepad().SetLeftStick({0, 0});
        Step();
        ASSERT_EQ(Control::InputType(), InputType::Gamepad);
    }
    void PressA() {
        gamepad().SetButton(engine::GamepadButton::South, true);
        Step();
        // The release is not stepped, so the press is seen in exactly one frame and the caller's
        // next step sees the button up.
        gamepad().SetButton(engine::GamepadButton::South, false);
    }

    engine::Sprite spriteA{"A"};
    engine::Sprite spriteB{"B"};
    Veltrane::GamepadData icons{"Gamepad Data"};
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    UIGamepadButton* gamepadButton = nullptr;
    int clicks = 0;
};

TEST_F(UIGamepadButtonTest, TheIconShowsOnlyForTheGamepadAndWhileInFocus) {
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    SwitchToGamepad();
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite(), &spriteA);
    gamepadButton->SetFocus(false);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    gamepadButton->SetFocus(true);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    // Using the keyboard hands control back to it, and the icon hides even though the button is
    // still in focus.
    keyboard().SetKey(engine::Key::W, true);
    Step(2);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

TEST_F(UIGamepadButtonTest, ATouchClickMovesTheGroupsOnAtOnce) {
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Inventory);
}

TEST_F(UIGamepadButtonTest, TheGamepadPressesTheButtonOnlyWhileItsGroupIsActiveAndMovesTheGroupsTwoFramesLater) {
    SwitchToGamepad();
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    PressA();
    // Longer than the 0.3 seconds in which an accepted press delivers its click further down, so a
    // count of zero means refused and not merely late.
    StepSeconds(0.5f);
    EXPECT_EQ(clicks, 0) << "its group is not active";

    UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
    gamepadButton->SetFocus(false);
    PressA();
    StepSeconds(0.5f);
    EXPECT_EQ(clicks, 0) << "out of focus";

    gamepadButton->SetFocus(true);
    // PressA already steps once, so the check right after it falls in the frame of the press. The
    // two single steps then reach the frame in which the groups change.
    PressA();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
    Step();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
    Step();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Inventory) << "two frames after the press";
    EXPECT_EQ(clicks, 0) << "the click goes through the interface";
    // The click arrives after its own group has been switched off, and is still delivered once.
    StepSeconds(0.3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Inventory) << "the click changed nothing more";
}

TEST_F(UIGamepadButtonTest, TheHighlightPulsesTheIconUntilStoppedAndThenScalesItBack) {
    gamepadButton->StartHighlight();
    // The second call must not stack another pulse on the first; the range measured below stays
    // between 0.9 and 1.2.
    gamepadButton->StartHighlight();
    EXPECT_TRUE(gamepadButton->IsHighlightActive());
    // Both start outside the expected range, so the first frame replaces them with real scales.
    float low = 10.0f;
    float high = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        low = std::min(low, icon->transform()->localScale().x);
        high = std::max(high, icon->transform()->localScale().x);
    }
    EXPECT_NEAR(low, 0.9f, 0.02f);
    EXPECT_NEAR(high, 1.2f, 0.02f);
    gamepadButton->StopHighLight();
    EXPECT_FALSE(gamepadButton->IsHighlightActive());
    StepSeconds(0.3f);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
