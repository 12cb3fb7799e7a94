/*
 * Gives interface tests a screen of known size, so that pointer positions can be written as plain
 * pixels. The resolution is fixed before a canvas exists; a test then makes a canvas and hangs
 * rectangles on its transform.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/fixtures/EngineTest.h"

// A 1000 × 500 screen, an event system and helpers that build canvases and
// rectangles placed in screen pixels.
class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1000, 500);
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    engine::Canvas* MakeCanvas(const std::string& name, engine::Transform* parent = nullptr, bool raycaster = true) {
        engine::GameObject* o =
            parent != nullptr ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
        auto* canvas = o->AddComponent<engine::Canvas>();
        // Only a nested canvas is stretched; a root one is left as it was created.
        if (parent != nullptr) engine::RectTransform::Of(*o)->StretchToParent();
        if (raycaster) o->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    // A rectangle centred at (x, y) of the screen-sized parent, w × h.
    template <class T = engine::Image>
    T* MakeRect(const std::string& name, engine::Transform* parent, float x, float y, float w, float h) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        auto* rect = engine::RectTransform::Of(*o);
        // With both anchors on the (0, 0) corner, the size delta is the whole size and the
        // position is an offset from that corner.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({0, 0});
        rect->setSizeDelta({w, h});
        rect->setAnchoredPosition({x, y});
        // Added last, so the component joins an object already in place.
        return o->AddComponent<T>();
    }

    engine::EventSystem* events = nullptr;
};
