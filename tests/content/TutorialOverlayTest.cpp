// The game scene's tutorial overlay and gamepad prompt on the in-game page:
// the upgrades button's pointer, and a gamepad interaction shown and run.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/Control.h"
#include "game/core/ui/UIController.h"
#include "game/pages/UIGame.h"
#include "game/tutorial/GamepadIndicatorUI.h"
#include "game/tutorial/TutorialCanvasController.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/SceneFlow.h"

using namespace Veltrane;

namespace {

// Counts its own runs, so a test can tell one press from two. It is a component too, so it can sit
// on a game object of the running scene.
class Signpost : public engine::Component, public IGamepadInteraction {
public:
    int reads = 0;
    std::string Description() const override { return "Read the signpost"; }
    void Interact() override { ++reads; }
};

// Boots the real game scene and runs it for 4 s at 60 frames per second before the page is looked
// up. A fatal assertion in SetUp keeps the test body from running, so the tests may use page
// without checking it again.
class TutorialOverlayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
        testing_support::BootIntoTheGameScene(*engine);
        engine->StepSeconds(4.0f, 1.0f / 60.0f);
        page = UIController::GetPage<UIGame>();
        ASSERT_NE(page, nullptr);
    }
    UIGame* page = nullptr;
};

TEST_F(TutorialOverlayTest, TheUpgradesButtonHighlightPutsThePointerOnItUntilTheButtonIsPressed) {
    ASSERT_TRUE(page->tutorialCanvasController);
    EXPECT_EQ(TutorialCanvasController::Instance(), page->tutorialCanvasController.get());
    EXPECT_FALSE(TutorialCanvasController::TutorialCanvas()->enabled()) << "off until needed";

    // The highlight needs a button to point at. If the page came without one, a bare button under
    // the page takes its place.
    if (!page->upgradesButton) {
        engine::GameObject* button = engine::GameObject::Create("Upgrades Button", page->transform());
        engine::RectTransform::Of(*button);
        page->upgradesButton = button->AddComponent<engine::Button>();
    }
    page->HighlightUpgradesButton();
    // Kept in a local because the checks after the press look at the same object once it is no
    // longer in use.
    engine::GameObject* pointer = TutorialCanvasController::CurrentPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->transform()->parent(), page->upgradesButton->transform());
    EXPECT_TRUE(TutorialCanvasController::TutorialCanvas()->isDrawn());

    // The handler is called directly, with no frame stepped, so the highlight must be gone by the
    // time it returns. The pointer is not destroyed: it is switched off and moved back under the
    // tutorial controller, which is why the local pointer can still be read.
    page->OnUpgradesButonClicked();
    EXPECT_FALSE(page->IsUpgradesButtonHighlighted());
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_EQ(pointer->transform()->parent(), page->tutorialCanvasController->transform());
    EXPECT_FALSE(TutorialCanvasController::TutorialCanvas()->enabled());
}

TEST_F(TutorialOverlayTest, TheGamepadPromptShowsAnInteractionWithTheGamepadAndYRunsIt) {
    GamepadIndicatorUI* prompt = GamepadIndicatorUI::Instance();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt, page->gamepadInteractor.get());
    EXPECT_FALSE(prompt->gameObject()->activeSelf());

    auto* signpost = engine::GameObject::Create("Signpost")->AddComponent<Signpost>();
    // Registering an interaction is not enough to show the prompt. The input type must be the
    // gamepad as well.
    prompt->AddGamepadInteractiopPoint(signpost);
    EXPECT_FALSE(prompt->gameObject()->activeSelf()) << "the keyboard steers";

    engine::Gamepad& pad = engine::InputSystem::Current().gamepad();
    pad.setConnected(true);
    // The prompt reacts inside this call, since no frame runs before the next check.
    Control::ChangeInputType(InputType::Gamepad);
    EXPECT_TRUE(prompt->gameObject()->activeSelf());
    EXPECT_EQ(prompt->descriptionText->text(), "Read the signpost");
    // The button is held for one frame and released for the next. Two frames and one press must
    // give exactly one read.
    pad.SetButton(engine::GamepadButton::North, true);
    engine->StepFrames(1, 1.0f / 60.0f);
    pad.SetButton(engine::GamepadButton::North, false);
    engine->StepFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(signpost->reads, 1);

    Control::ChangeInputType(InputType::Keyboard);
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
}

}  // namespace
