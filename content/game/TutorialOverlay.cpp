/*
 * Adds the gamepad prompt and the tutorial canvas to the in-game page and leaves the page a
 * pointer to each one's controlling component. The prompt is drawn with the page itself, while the
 * tutorial canvas sorts on its own above it and holds the dimming image. The pointer hand is not
 * placed here: the canvas controller gets a template for it, whose animator and clips are statics
 * shared by all hands made from it.
 */
#include "content/game/TutorialOverlay.h"

#include "content/ui/UiRect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/pages/UIGame.h"
#include "game/tutorial/GamepadIndicatorUI.h"
#include "game/tutorial/TutorialCanvasController.h"

namespace content {

namespace {

using engine::Vector2;

// The hand taps in place ("Default") or from above ("Top Down").
engine::AnimatorController& PointerAnimator() {
    // The controller's states keep the addresses of these clips, so they are static too and live
    // as long as it does.
    static engine::AnimationClip tap("Pointer Tap", 0.8f, true);
    static engine::AnimationClip topDown("Pointer Top Down", 0.8f, true);
    static engine::AnimatorController controller("Tutorial Pointer Animator");
    // Filled on the first call only. Without the check each further hand would add another base
    // layer to the shared controller.
    if (controller.layers.empty()) {
        const int base = controller.AddLayer("Base Layer");
        controller.AddState(base, "Default", &tap);
        controller.AddState(base, "Top Down", &topDown);
    }
    return controller;
}

// The hand does not take the presses meant for what it points at.
void BuildPointer(engine::GameObject& root) {
    engine::RectTransform::Of(root)->setSizeDelta({120.0f, 120.0f});
    root.AddComponent<engine::Animator>()->setRuntimeAnimatorController(&PointerAnimator());
    // The picture hangs 30 to the right and 40 below the root, so the root's own position can be
    // set to the point being shown.
    engine::GameObject* hand = UiRect::Add(*root.transform(), "Hand", {30.0f, -40.0f}, {120.0f, 120.0f});
    hand->AddComponent<engine::Image>()->setRaycastTarget(false);
}

engine::ObjectTemplate& PointerTemplate() {
    static engine::ObjectTemplate pointer{"Tutorial Pointer", &BuildPointer};
    return pointer;
}

void AddTutorialCanvas(Veltrane::UIGame& page) {
    engine::GameObject* object = engine::GameObject::Create("Tutorial Canvas", page.transform());
    engine::RectTransform::Of(*object)->StretchToParent();
    auto* canvas = object->AddComponent<engine::Canvas>();
    // A canvas inside another follows its parent's sorting unless it overrides it, and the order
    // set next would then have no effect.
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(TutorialOverlay::kOverlaySortingOrder);
    // A lifted button still takes presses on the overlay.
    object->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* fade = engine::GameObject::Create("Fade", object->transform());
    engine::RectTransform::Of(*fade)->StretchToParent();
    // The group's alpha multiplies this 0.6: at 0 the page is clear, at 0.5 it is dimmed by 0.3,
    // at 1 by the full 0.6. Fading the group thus never goes darker than this colour.
    fade->AddComponent<engine::Image>()->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto* group = fade->AddComponent<engine::CanvasGroup>();
    group->setAlpha(0.0f);
    // Zero alpha alone would not stop the full-screen image from taking presses, so the object is
    // switched off as well. The controller sits on the parent and stays active.
    fade->SetActive(false);
    auto* controller = object->AddComponent<Veltrane::TutorialCanvasController>();
    controller->fadeCanvasGroup = group;
    controller->pointerPrefab = &PointerTemplate();
    page.tutorialCanvasController = controller;
}

void AddGamepadPrompt(Veltrane::UIGame& page) {
    engine::GameObject* prompt =
        UiRect::Add(*page.transform(), "Gamepad Prompt", TutorialOverlay::kGamepadPromptPosition, {600.0f, 110.0f});
    prompt->AddComponent<engine::Image>()->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* indicator = prompt->AddComponent<Veltrane::GamepadIndicatorUI>();
    // The pieces fill the bar without overlapping: the text spans -210 to 210, and each 80 wide
    // hint, centred at 250 from the middle, spans 210 to 290 of the bar's 300.
    engine::GameObject* description = UiRect::Add(*prompt->transform(), "Description", {0.0f, 0.0f}, {420.0f, 80.0f});
    indicator->descriptionText = description->AddComponent<engine::Text>();
    indicator->descriptionText->setFontSize(40);
    indicator->lbImage =
        UiRect::Add(*prompt->transform(), "LB Hint", {-250.0f, 0.0f}, {80.0f, 80.0f})->AddComponent<engine::Image>();
    indicator->rbImage =
        UiRect::Add(*prompt->transform(), "RB Hint", {250.0f, 0.0f}, {80.0f, 80.0f})->AddComponent<engine::Image>();
    page.gamepadInteractor = indicator;
}

}  // namespace

void TutorialOverlay::Add(Veltrane::UIGame& page) {
    AddGamepadPrompt(page);
    // Last, so that it lies over the whole page.
    AddTutorialCanvas(page);
}

}  // namespace content
