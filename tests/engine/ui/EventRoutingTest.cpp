/*
 * Drives the UI through pointer presses, moves and releases, and checks which control reacts. An
 * event goes to the topmost graphic under the pointer, so the tests vary what lies on top: sibling
 * order, canvas sorting, groups, raycasters and disabled controls. Clicks arrive through listeners
 * that append the button's name to a shared log, which the tests compare in order. The fixture
 * starts with one canvas holding one button, and the positions used below depend on its place.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

struct ClickLog {
    std::vector<std::string> clicks;
    void Watch(Button* button) {
        // The name is copied when the listener is added, but the log is captured by address, so it
        // must stay in place for as long as the button can be clicked.
        button->onClick.Add([this, name = button->gameObject()->name()] { clicks.push_back(name); });
    }
};

// Press and release at one point with no move between them, so no drag can start.
void Tap(EventSystem& events, Vector2 p) {
    events.PointerDown(p);
    events.PointerUp(p);
}

}  // namespace

class EventRoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Main");
        // The position is the centre, so the button covers 50 to 150 on both axes.
        below = MakeRect<Button>("Below", canvas->transform(), 100, 100, 100, 100);
        // The image is what the raycast hits; a button without a raycast target gets no pointer
        // clicks.
        below->gameObject()->AddComponent<Image>();
        log.Watch(below);
    }
    Canvas* canvas = nullptr;
    Button* below = nullptr;
    ClickLog log;
};

TEST_F(EventRoutingTest, ButtonClickGoesThroughPressAndRelease) {
    events->PointerDown({100, 100});
    EXPECT_TRUE(log.clicks.empty());
    // Selection already changes on the press, while the click waits for the release.
    EXPECT_EQ(events->currentSelectedGameObject(), below->gameObject());
    events->PointerUp({100, 100});
    EXPECT_EQ(log.clicks, std::vector<std::string>{"Below"});

    // Released somewhere else: no click; pressing empty screen clears the selection.
    events->PointerDown({100, 100});
    events->PointerUp({400, 400});
    Tap(*events, {700, 400});
    EXPECT_EQ(log.clicks.size(), 1u);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventRoutingTest, LaterSiblingIsOnTopAndSortOrderBeatsHierarchy) {
    // Covers 70 to 170 across, so it overlaps the first button from 70 to 150 and leaves its left
    // edge free for the tap at 60.
    Button* above = MakeRect<Button>("Above", canvas->transform(), 120, 100, 100, 100);
    above->gameObject()->AddComponent<Image>();
    log.Watch(above);
    Tap(*events, {60, 100});  // only the first button is here
    Tap(*events, {120, 100});  // both: the later sibling wins
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Below", "Above"}));

    // The canvas sits under the lower button, so by hierarchy alone its content would lie beneath
    // "Above". Overriding the sorting with order 5 lifts it over both.
    Canvas* raised = MakeCanvas("Raised", below->transform());
    raised->setOverrideSorting(true);
    raised->setSortingOrder(5);
    // Its position is relative to the raised canvas, and on the screen it lies at 120, 100, where
    // the next tap goes.
    Button* lifted = MakeRect<Button>("Lifted", raised->transform(), 70, 50, 30, 30);
    lifted->gameObject()->AddComponent<Image>();
    log.Watch(lifted);
    Tap(*events, {120, 100});
    EXPECT_EQ(log.clicks.back(), "Lifted");
    // Lifted, Above and Below are all hit, front to back, so index 1 must be Above. The size is
    // asserted first because the next line indexes into the result.
    ASSERT_EQ(events->RaycastAll({120, 100}).size(), 3u);
    EXPECT_EQ(events->RaycastAll({120, 100})[1], above->gameObject());
}

TEST_F(EventRoutingTest, OverlayBlocksUntilItsGroupOrRaycasterLetsRaysThrough) {
    Canvas* overlay = MakeCanvas("Overlay", canvas->transform());
    overlay->setOverrideSorting(true);
    overlay->setSortingOrder(999);
    auto* cover = overlay->gameObject()->AddComponent<Image>();
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();

    Tap(*events, {100, 100});
    EXPECT_TRUE(log.clicks.empty()) << "an image with no handler still swallows the press";
    EXPECT_EQ(events->RaycastTop({100, 100}), cover->gameObject());

    // Each of the next three steps turns off one thing and puts the previous one back first, so
    // the added click has a single cause.
    group->setBlocksRaycasts(false);
    Tap(*events, {100, 100});
    EXPECT_EQ(log.clicks.size(), 1u);

    group->setBlocksRaycasts(true);
    overlay->GetComponent<GraphicRaycaster>()->setEnabled(false);
    Tap(*events, {100, 100});
    EXPECT_EQ(log.clicks.size(), 2u);

    overlay->GetComponent<GraphicRaycaster>()->setEnabled(true);
    overlay->setEnabled(false);  // a hidden canvas draws nothing and catches nothing
    Tap(*events, {100, 100});
    EXPECT_EQ(log.clicks.size(), 3u);
}

TEST_F(EventRoutingTest, ControlsThatCannotBeUsedTakeNoClick) {
    struct Case {
        const char* what;
        void (*disable)(Button&);
        // Tells whether Click() still works when the pointer cannot get through. It does just for
        // the raycast target row, since that flag affects hit testing and not the button itself.
        bool programmaticClickWorks;
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.setInteractable(false); }, false},
        {"group not interactable",
         [](Button& b) { b.gameObject()->AddComponent<CanvasGroup>()->setInteractable(false); }, false},
        {"not a raycast target", [](Button& b) { b.GetComponent<Image>()->setRaycastTarget(false); }, true},
        {"inactive", [](Button& b) { b.gameObject()->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        Button* button = MakeRect<Button>(c.what, canvas->transform(), 500, 250, 50, 50);
        button->gameObject()->AddComponent<Image>();
        log.Watch(button);
        c.disable(*button);
        Tap(*events, {500, 250});
        EXPECT_TRUE(log.clicks.empty()) << c.what;
        EXPECT_EQ(button->Click(), c.programmaticClickWorks) << c.what;
        // The raycast target row logs a click through Click(), which would spoil the empty check
        // of the next row.
        log.clicks.clear();
        // Destroyed at once, because the next button takes the same spot and a leftover could
        // catch its tap.
        Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(EventRoutingTest, DragMovesTheListAndCancelsTheClickUnderIt) {
    auto* list = MakeRect<ScrollRect>("List", canvas->transform(), 500, 250, 200, 200);
    list->gameObject()->AddComponent<Image>();
    GameObject* content = GameObject::Create("Content", list->transform());
    RectTransform* contentRect = RectTransform::Of(*content);
    // 600 high in a list of 200, which leaves the content room to scroll.
    contentRect->setSizeDelta({200, 600});
    list->setContent(contentRect);
    // With horizontal scrolling off, the 20 the pointer moves sideways below must not show up in
    // the content's x.
    list->setHorizontal(false);
    Button* row = MakeRect<Button>("Row", content->transform(), 100, 300, 200, 50);
    row->gameObject()->AddComponent<Image>();
    log.Watch(row);

    const Vector2 start = contentRect->anchoredPosition();
    events->PointerDown({500, 250});
    events->PointerMove({505, 255});  // under the threshold: no drag yet
    EXPECT_FALSE(list->isDragging());
    // The pointer is now 40 above the press, but the first 5 were spent before the drag began, so
    // the content moves by 290 - 255 = 35.
    events->PointerMove({520, 290});
    EXPECT_TRUE(list->isDragging());
    events->PointerUp({520, 290});
    EXPECT_FALSE(list->isDragging());
    // The drag starts once past the threshold; the way there is not applied.
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y - start.y, 35.0f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, start.x);
    EXPECT_TRUE(log.clicks.empty());

    // The row was centred at 250 and moved up by 35, so its centre is now at 285.
    Tap(*events, {500, 285});  // a plain tap on the moved row still clicks it
    EXPECT_EQ(log.clicks, std::vector<std::string>{"Row"});
}

TEST_F(EventRoutingTest, SliderToggleAndTriggerAnswerThePointer) {
    auto* slider = MakeRect<Slider>("Slider", canvas->transform(), 500, 400, 200, 20);
    slider->gameObject()->AddComponent<Image>();
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    std::vector<float> values;
    // Added after the range and whole numbers are set, so the list holds just the changes made by
    // the pointer.
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    events->PointerDown({450, 400});  // a quarter along: 2.5 rounds to 2
    events->PointerMove({600, 400});  // the right end
    events->PointerUp({600, 400});
    // Two entries for three events: the release at the right end changes nothing and must not
    // notify again.
    EXPECT_EQ(values, (std::vector<float>{2, 10}));

    auto* toggle = MakeRect<Toggle>("Toggle", canvas->transform(), 800, 100, 50, 50);
    toggle->gameObject()->AddComponent<Image>();
    Tap(*events, {800, 100});
    // The toggle starts out on, so a single tap turns it off.
    EXPECT_FALSE(toggle->isOn());

    auto* trigger = MakeRect<EventTrigger>("Picture", canvas->transform(), 800, 400, 50, 50);
    trigger->gameObject()->AddComponent<Image>();
    int taps = 0;
    // Each event type has its own list of callbacks, and this one is called on a click, once per
    // tap.
    trigger->Entry(EventTrigger::EventTriggerType::PointerClick).Add([&](PointerEventData&) { ++taps; });
    Tap(*events, {800, 400});
    EXPECT_EQ(taps, 1);
}
