/*
 * Common base for the UI tests, with builders for the main canvas and its pages. SetUp creates the
 * tween runner and a tagged camera; a test then calls MakeMainCanvas, adds children and
 * initialises the controller itself. The timed pages count their calls and report to UIController
 * through delayed tween calls, so the tween object must exist before a page is shown or hidden.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPage.h"
#include "tests/fixtures/EngineTest.h"

namespace ui_test {

// A page whose animations take a set time of unscaled seconds and then
// report back, as the game's pages do.
class TimedPage : public Veltrane::UIPage {
public:
    float showTime = 0.2f;
    float hideTime = 0.2f;
    int initialised = 0;
    int shows = 0;
    int hides = 0;

    void Initialise() override { ++initialised; }
    void PlayShowAnimation() override {
        ++shows;
        // The lambda holds a bare this, so the page has to outlive the delay. The final true
        // selects unscaled time, which keeps pages moving at time scale zero.
        Veltrane::Tween::DelayedCall(
            showTime, [this] { Veltrane::UIController::OnPageOpened(this); }, true);
    }
    void PlayHideAnimation() override {
        ++hides;
        Veltrane::Tween::DelayedCall(
            hideTime, [this] { Veltrane::UIController::OnPageClosed(this); }, true);
    }
};

// Two empty types, so that lookups by type can tell the pages apart.
class MenuPage : public TimedPage {};
class GamePage : public TimedPage {};

class UITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->setTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // Exactly the tablet limit, so tests start on the phone side unless they change it.
        camera->setAspect(9.0f / 16.0f);
    }

    // The main canvas, inactive until the caller has added its children.
    engine::GameObject* MakeMainCanvas() {
        // The new controller is stored in the fixture, so a second call would replace the pointer.
        // Initialise is left to the caller, after the children it should find have been added.
        engine::GameObject* root = engine::GameObject::Create("Main Canvas");
        engine::RectTransform::Of(*root);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        controller = root->AddComponent<Veltrane::UIController>();
        return root;
    }

    template <class T>
    T* AddPage(engine::GameObject* root, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, root->transform());
        engine::RectTransform::Of(*object);
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::GraphicRaycaster>();
        // The page goes on last, when the canvas and raycaster it works with are already on the
        // object.
        return object->AddComponent<T>();
    }

    engine::Camera* camera = nullptr;
    Veltrane::UIController* controller = nullptr;
};

}  // namespace ui_test
