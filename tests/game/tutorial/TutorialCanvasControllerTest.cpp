// The tutorial overlay: the pointer over a world point and over a screen
// element, the element lifted onto the overlay with and without its
// placeholder, the dimming fade, and the arrow's pop.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/Tween.h"
#include "game/tutorial/TutorialArrowBehaviour.h"
#include "game/tutorial/TutorialCanvasController.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;
using engine::Vector2;
using engine::Vector3;

namespace {

// Builds the pointer's animator on first use and returns the same one after that, so the tests
// share it.
engine::AnimatorController& PointerAnimator() {
    // The states hold this clip by address, so it has to live as long as the controller. Being
    // declared first, it is also destroyed after it.
    static engine::AnimationClip tap("Tap", 1.0f, true);
    static engine::AnimatorController controller("Pointer");
    // The controller outlives a single call, so without this check each call would add another
    // base layer with the same two states.
    if (controller.layers.empty()) {
        const int base = controller.AddLayer("Base Layer");
        // Playing() compares these state names. Both states use the same clip, since the tests ask
        // which state plays and not how it looks.
        controller.AddState(base, "Default", &tap);
        controller.AddState(base, "Top Down", &tap);
    }
    return controller;
}

// The template is static because the controller under test keeps its address as the pointer
// prefab. The function inside builds the root of a pointer when one is made from it.
engine::ObjectTemplate& PointerTemplate() {
    static engine::ObjectTemplate pointer{
        "Pointer", [](engine::GameObject& root) {
            engine::RectTransform::Of(root);
            root.AddComponent<engine::Animator>()->setRuntimeAnimatorController(&PointerAnimator());
        }};
    return pointer;
}

// A small screen: a page with three buttons under the main canvas, and over it the tutorial
// overlay with its fade. The tests call the static functions of TutorialCanvasController and then
// look at where the objects hang and what is switched on.
class TutorialCanvasControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both the dimming and the arrow's pop are tweens, so the object that runs them is in the
        // scene before a test starts one.
        engine::GameObject::Create("[Tween]")->AddComponent<Tween>()->Initialise(300, 30, 30, false);
        // Left where it is created and not turned; the points the pointer test uses lie in front
        // of a camera standing like that.
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->setTag("MainCamera");
        camera->AddComponent<engine::Camera>();

        root = engine::GameObject::Create("Main Canvas");
        engine::RectTransform::Of(*root);
        root->AddComponent<engine::Canvas>();
        page = AddRect(*root->transform(), "Page", {0, 0}, {1080, 1920});
        // The child count is read before the new button joins the page, so the buttons stand at x
        // = 0, 100 and 200 and take the sibling indices 0, 1 and 2.
        for (const char* name : {"Inventory Button", "Upgrades Button", "Pause Button"})
            AddRect(*page, name, {100.0f * page->childCount(), -300}, {160, 120});
        upgradesButton = page->GetChild(1)->GetComponent<engine::RectTransform>();

        engine::GameObject* overlay = engine::GameObject::Create("Tutorial Canvas", root->transform());
        // Stretched over the main canvas so the two share a centre, from which the pointer's place
        // is measured later.
        engine::RectTransform::Of(*overlay)->StretchToParent();
        overlay->AddComponent<engine::Canvas>();
        engine::GameObject* fade = engine::GameObject::Create("Fade", overlay->transform());
        engine::RectTransform::Of(*fade);
        fade->SetActive(false);
        controller = overlay->AddComponent<TutorialCanvasController>();
        // The fade group and the pointer prefab are handed over after AddComponent and before
        // Initialise().
        controller->fadeCanvasGroup = fade->AddComponent<engine::CanvasGroup>();
        controller->pointerPrefab = &PointerTemplate();
        controller->Initialise();
        Step();
    }

    static engine::Transform* AddRect(engine::Transform& parent, const char* name, Vector2 at, Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent);
        auto* rect = engine::RectTransform::Of(*object);
        rect->setAnchoredPosition(at);
        rect->setSizeDelta(size);
        return object->transform();
    }

    // Asks the canvas component, not its game object: the overlay is switched off by disabling the
    // canvas while its object stays in place.
    static bool OverlayOn() { return TutorialCanvasController::TutorialCanvas()->enabled(); }
    static engine::GameObject* Pointer() { return TutorialCanvasController::CurrentPointer(); }
    static bool Playing(engine::GameObject& pointer, const char* state) {
        return pointer.GetComponent<engine::Animator>()->currentStateName(0) == state;
    }
    engine::CanvasGroup& Fade() const { return *controller->fadeCanvasGroup; }

    engine::GameObject* root = nullptr;
    engine::Transform* page = nullptr;
    engine::RectTransform* upgradesButton = nullptr;
    TutorialCanvasController* controller = nullptr;
};

TEST_F(TutorialCanvasControllerTest, TheOverlayIsOffUntilSomethingNeedsIt) {
    EXPECT_EQ(TutorialCanvasController::Instance(), controller);
    EXPECT_FALSE(OverlayOn());
    EXPECT_EQ(Pointer(), nullptr) << "no pointer is made before one is asked for";
    EXPECT_FALSE(TutorialCanvasController::IsActive());
}

TEST_F(TutorialCanvasControllerTest, ThePointerStandsOverTheWorldPointOnTheOverlayAndIsReused) {
    // The camera at the origin looks north: a point straight ahead is the
    // middle of the screen, the canvas's own centre.
    TutorialCanvasController::ActivatePointer({0, 0, 10}, TutorialCanvasController::POINTER_TOPDOWN);
    engine::GameObject* pointer = Pointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(OverlayOn());
    EXPECT_TRUE(pointer->activeSelf());
    // As the last child, the pointer is drawn after its siblings, the fade among them.
    EXPECT_EQ(pointer->transform()->parent(), controller->transform());
    EXPECT_EQ(pointer->transform()->GetSiblingIndex(), controller->transform()->childCount() - 1) << "drawn on top";
    Vector3 at = pointer->transform()->localPosition();
    EXPECT_NEAR(at.x, 0.0f, 0.01f);
    EXPECT_NEAR(at.y, 0.0f, 0.01f);
    EXPECT_TRUE(Playing(*pointer, "Top Down"));

    TutorialCanvasController::ActivatePointer({2, 1, 10}, TutorialCanvasController::POINTER_DEFAULT);
    EXPECT_EQ(Pointer(), pointer) << "one pointer for every request";
    at = pointer->transform()->localPosition();
    // The expected place is worked out apart from the controller: the projected point less the
    // canvas centre is the offset in the overlay's own axes. Half a unit is left for rounding.
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint({2, 1, 10});
    const Vector3 canvasCentre = root->GetComponent<engine::RectTransform>()->transform()->position();
    EXPECT_NEAR(at.x, screen.x - canvasCentre.x, 0.5f);
    EXPECT_NEAR(at.y, screen.y - canvasCentre.y, 0.5f);
    EXPECT_GT(at.x, 0.0f) << "right of the centre";
    // The point lies 10 units away in the world, but that depth must not reach the pointer, which
    // has to stay flat on the canvas.
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_TRUE(Playing(*pointer, "Default"));

    // The pointer is switched off and kept, so the object is still there for the checks that
    // follow.
    TutorialCanvasController::ResetPointer();
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_FALSE(OverlayOn());
}

TEST_F(TutorialCanvasControllerTest, ThePointerSitsOnAScreenElementUntilReset) {
    TutorialCanvasController::ActivatePointerScreenPos(upgradesButton, TutorialCanvasController::POINTER_DEFAULT);
    engine::GameObject* pointer = Pointer();
    ASSERT_NE(pointer, nullptr);
    // The pointer becomes a child of the button, so it stays on it if the button moves.
    EXPECT_EQ(pointer->transform()->parent(), upgradesButton->transform());
    EXPECT_EQ(pointer->transform()->localPosition(), Vector3::zero()) << "on the button's pivot";
    EXPECT_TRUE(OverlayOn());

    TutorialCanvasController::ResetPointer();
    // Left under the button, the pointer would share that button's fate, such as being switched
    // off or destroyed with it.
    EXPECT_EQ(pointer->transform()->parent(), controller->transform()) << "back under the overlay";
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_FALSE(OverlayOn());
}

TEST_F(TutorialCanvasControllerTest, ALiftedElementKeepsItsPlaceThroughItsPlaceholderAndGoesBackExactly) {
    // The scale and the turn differ from the defaults, so the checks after the lift would notice
    // if either were reset instead of carried over.
    upgradesButton->transform()->setLocalScale({1.2f, 1.2f, 1.0f});
    upgradesButton->transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, 15));
    const Vector2 position = upgradesButton->anchoredPosition();
    // The anchored position is relative to the page and serves for the way back. This one does not
    // depend on the parent, so it can be compared while the button hangs under the overlay.
    const Vector3 screenPlace = upgradesButton->transform()->position();

    // The first flag asks for a placeholder, the second for the dimming.
    TutorialCanvasController::ActivateTutorialCanvas(upgradesButton, true, false);
    EXPECT_TRUE(TutorialCanvasController::IsActive());
    EXPECT_TRUE(OverlayOn());
    EXPECT_EQ(upgradesButton->transform()->parent(), controller->transform());
    EXPECT_LT((upgradesButton->transform()->position() - screenPlace).magnitude(), 0.01f) << "lifted where it stood";
    // The count stays at three because the placeholder has taken the button's slot at index 1,
    // which keeps Pause at index 2.
    ASSERT_EQ(page->childCount(), 3);
    engine::Transform* dummy = page->GetChild(1);
    EXPECT_EQ(dummy->gameObject()->name(), "[TUTORIAL DUMMY]");
    EXPECT_TRUE(dummy->gameObject()->activeSelf());
    auto* dummyRect = dummy->GetComponent<engine::RectTransform>();
    EXPECT_EQ(dummyRect->anchoredPosition(), position);
    EXPECT_EQ(dummyRect->sizeDelta(), Vector2(160, 120));
    EXPECT_EQ(dummy->localScale(), Vector3(1.2f, 1.2f, 1.0f));
    EXPECT_EQ(dummy->localRotation(), upgradesButton->transform()->localRotation());
    EXPECT_FALSE(Fade().gameObject()->activeSelf()) << "no dimming asked for";

    engine::RectTransform* pause = page->GetChild(2)->GetComponent<engine::RectTransform>();
    // This call asks for the dimming as well, and the whole call is ignored while the first
    // element is up.
    TutorialCanvasController::ActivateTutorialCanvas(pause, false, true);
    EXPECT_EQ(pause->transform()->parent(), page) << "one element at a time";
    EXPECT_FALSE(Fade().gameObject()->activeSelf());

    TutorialCanvasController::ResetTutorialCanvas();
    // The placeholder is destroyed at the end of the frame and would still be counted among the
    // page's children before this step.
    Step();
    EXPECT_FALSE(TutorialCanvasController::IsActive());
    EXPECT_FALSE(OverlayOn());
    ASSERT_EQ(page->childCount(), 3) << "the placeholder is gone";
    EXPECT_EQ(page->GetChild(1), upgradesButton->transform());
    EXPECT_EQ(upgradesButton->anchoredPosition(), position);
    EXPECT_EQ(upgradesButton->sizeDelta(), Vector2(160, 120));
    EXPECT_EQ(upgradesButton->transform()->localScale(), Vector3(1.2f, 1.2f, 1.0f));
    // The button has been moved to another parent and back, which can round its rotation, so the
    // angle between the two is checked instead of exact equality.
    EXPECT_LT(
        engine::Quaternion::Angle(upgradesButton->transform()->localRotation(), engine::Quaternion::Euler(0, 0, 15)),
        0.01f);
}

TEST_F(TutorialCanvasControllerTest, WithoutAPlaceholderTheLayoutClosesUpAndThePointerResetLeavesTheLift) {
    engine::Transform* pause = page->GetChild(2);
    TutorialCanvasController::ActivateTutorialCanvas(upgradesButton, false, false);
    EXPECT_EQ(page->childCount(), 2);
    EXPECT_EQ(pause->GetSiblingIndex(), 1) << "the later sibling moves up";

    TutorialCanvasController::ActivatePointerScreenPos(upgradesButton, TutorialCanvasController::POINTER_DEFAULT);
    // The overlay's canvas and the lift are separate states: IsActive() follows the lift, and
    // resetting the pointer turns off the canvas alone.
    TutorialCanvasController::ResetPointer();
    EXPECT_FALSE(OverlayOn()) << "the overlay goes even with an element lifted";
    EXPECT_TRUE(TutorialCanvasController::IsActive());
    EXPECT_EQ(upgradesButton->transform()->parent(), controller->transform());

    TutorialCanvasController::ResetTutorialCanvas();
    // With no placeholder to mark the slot, the button still returns to index 1 and pushes Pause
    // back to 2.
    EXPECT_EQ(upgradesButton->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(pause->GetSiblingIndex(), 2);
}

TEST_F(TutorialCanvasControllerTest, TheDimmingFadesInUnderTheLiftAndAResetWithNothingLiftedKeepsThePointer) {
    TutorialCanvasController::ActivatePointerScreenPos(upgradesButton, TutorialCanvasController::POINTER_DEFAULT);
    TutorialCanvasController::ResetTutorialCanvas();
    EXPECT_TRUE(Pointer()->activeSelf()) << "nothing lifted: nothing changes";
    EXPECT_TRUE(OverlayOn());
    // Clears the pointer and the overlay, so the lift below starts from an overlay that is off.
    TutorialCanvasController::ResetPointer();

    TutorialCanvasController::ActivateTutorialCanvas(upgradesButton, false, true);
    EXPECT_TRUE(Fade().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Fade().alpha(), 0.0f);
    // Partway through the fade. The bounds are wide so that the test does not depend on the exact
    // curve.
    StepSeconds(0.15f);
    EXPECT_GT(Fade().alpha(), 0.2f);
    EXPECT_LT(Fade().alpha(), 0.8f);
    // The reset puts the alpha at 0 at once, with no fade out.
    TutorialCanvasController::ResetTutorialCanvas();
    EXPECT_FLOAT_EQ(Fade().alpha(), 0.0f);
    EXPECT_FALSE(Fade().gameObject()->activeSelf());
    // A fade that was still running would lift the alpha again within this time.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Fade().alpha(), 0.0f) << "the fade in was stopped";

    // The stopped fade does not stand in the way of a new one, which is complete after 0.35
    // seconds.
    TutorialCanvasController::ActivateTutorialCanvas(upgradesButton, false, true);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Fade().alpha(), 1.0f);
}

TEST_F(TutorialCanvasControllerTest, TheArrowPopsInOverItsTargetAndShrinksAwayAfter) {
    engine::GameObject* arrow = engine::GameObject::Create("Tutorial Arrow");
    arrow->transform()->setPosition({3, 2, 5});
    auto* behaviour = arrow->AddComponent<TutorialArrowBehaviour>();
    behaviour->Activate();
    // The arrow is at zero before the first frame, so it does not flash up at full size.
    EXPECT_EQ(arrow->transform()->localScale(), Vector3::zero());
    // The peak is tracked over the frames because the scale is back at 1 by the end, where an
    // overshoot can no longer be seen.
    float largest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        largest = std::max(largest, arrow->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "overshoots as it pops";
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 1.0f);

    behaviour->Disable();
    StepSeconds(0.1f);
    EXPECT_TRUE(arrow->activeSelf());
    // 0.1 + 0.12 = 0.22 seconds after the hide. The object stays on while it shrinks and is
    // switched off once it has, which the two checks hold between them.
    StepSeconds(0.12f);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 0.0f);

    // The hide left the object switched off, so it is switched on again before the next round.
    arrow->SetActive(true);
    behaviour->Activate();
    behaviour->Disable();
    behaviour->Activate();
    // Well past the 0.22 seconds a hide takes, so a switch-off left over from the middle call
    // would have happened by now.
    StepSeconds(0.5f);
    EXPECT_TRUE(arrow->activeSelf()) << "a show after a hide cancels the hide's switch-off";
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 1.0f);
}

}  // namespace
