/*
 * Plays touches and mouse input into the engine's input devices and checks what a button and a
 * recording stick receive from the event system. The tests set device state first and then call
 * Step, since presses, drags and clicks are delivered inside a frame. The expected lists therefore
 * depend on how input is split between steps. The fixture supplies one canvas with both targets,
 * and its counters and lists build up for the length of a test.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A joystick's shape: press, drag and release, with where each came.
class Stick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // Drags are kept in their own list, so a test can compare the press and release order whole,
    // whatever moved in between.
    std::vector<std::string> events;
    std::vector<Vector2> drags;
    bool held = false;

    void OnPointerDown(PointerEventData&) override {
        events.push_back("down");
        held = true;
    }
    void OnDrag(PointerEventData& data) override { drags.push_back(data.position); }
    void OnPointerUp(PointerEventData&) override {
        events.push_back("up");
        held = false;
    }
};

// What an ordinary game script saw of the stick in its own frame callback.
class StickReader : public Component {
public:
    // Must be set before the first frame, since OnFrame reads through it.
    Stick* stick = nullptr;
    // One entry per frame, so the index tells which Step it came from.
    std::vector<bool> held;

protected:
    void OnFrame() override { held.push_back(stick->held); }
};

}  // namespace

// The screen's devices reach the interface through the frame loop alone.
class PointerInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Page");
        // The button spans 850 to 950 by 350 to 450 and the stick 50 to 250 both ways, so (900,
        // 400) and (150, 150) are their centres and (600, 400) hits neither.
        button = MakeRect<Button>("Inventory", canvas->transform(), 900, 400, 100, 100);
        button->gameObject()->AddComponent<Image>();
        button->onClick.Add([this] { ++clicks; });
        stick = MakeRect<Stick>("Joystick", canvas->transform(), 150, 150, 200, 200);
        stick->gameObject()->AddComponent<Image>();
    }

    Touchscreen& screen() { return InputSystem::Current().touchscreen(); }
    Mouse& mouse() { return InputSystem::Current().mouse(); }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    Stick* stick = nullptr;
    int clicks = 0;
};

TEST_F(PointerInputTest, ATouchPressesMovesAndReleasesWhatItStartedOn) {
    screen().BeginTouch(3, {150, 150});
    Step();
    EXPECT_EQ(stick->events, std::vector<std::string>{"down"});
    EXPECT_TRUE(events->isPointerDown(3));
    screen().MoveTouch(3, {155, 150});
    Step();
    EXPECT_TRUE(stick->drags.empty()) << "under the drag threshold";
    // The press was at x = 150: 5 pixels away gave no drag, 50 pixels away does.
    screen().MoveTouch(3, {200, 150});
    Step();
    screen().MoveTouch(3, {400, 300});  // off the stick: still its drag
    Step();
    EXPECT_EQ(stick->drags, (std::vector<Vector2>{{200, 150}, {400, 300}}));
    screen().EndTouch(3);
    Step();
    EXPECT_EQ(stick->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(events->isPointerDown(3));

    // A tap between two frames is a press in the first and a click in the next.
    screen().Tap(4, {900, 400});
    Step();
    EXPECT_EQ(clicks, 0);
    // Selection comes with the press, a frame before the click is counted.
    EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
    Step();
    EXPECT_EQ(clicks, 1);
    Step(3);
    EXPECT_EQ(events->pointer(4), nullptr) << "a lifted finger is forgotten";
}

TEST_F(PointerInputTest, OneFingerHoldsTheStickWhileAnotherTapsAButton) {
    screen().BeginTouch(1, {150, 150});
    Step();
    screen().MoveTouch(1, {220, 150});
    screen().Tap(2, {900, 400});
    // Two frames cover the tap's press and its click. The first finger rests in the second one,
    // which adds no further drag.
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick->held) << "the tap released only its own finger";
    EXPECT_EQ(stick->drags, (std::vector<Vector2>{{220, 150}}));
    screen().MoveTouch(1, {230, 160});
    Step();
    EXPECT_EQ(stick->drags.back(), Vector2(230, 160));
    screen().EndTouch(1);
    Step();
    EXPECT_FALSE(stick->held);
}

TEST_F(PointerInputTest, TheMouseClicksBetweenFramesAndDragsWhileHeld) {
    struct Case {
        const char* what;
        Vector2 press;
        Vector2 release;
        int clicks;
    };
    const Case cases[] = {
        {"click on the button", {900, 400}, {900, 400}, 1},
        {"released off the button", {900, 400}, {600, 400}, 0},
        {"pressed off the button", {600, 400}, {900, 400}, 0},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture and would carry over from the row before.
        clicks = 0;
        mouse().SetPosition(c.press);
        mouse().SetButton(MouseButton::Left, true);
        Step();
        // Moved before the button goes up, so that the release lands at the row's second point.
        mouse().SetPosition(c.release);
        mouse().SetButton(MouseButton::Left, false);
        Step();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    clicks = 0;
    mouse().SetPosition({900, 400});
    mouse().SetButton(MouseButton::Left, true);
    mouse().SetButton(MouseButton::Left, false);
    // One frame is enough here, while a touch tap needs a second frame for its click.
    Step();
    EXPECT_EQ(clicks, 1) << "down and up between two frames";

    mouse().SetPosition({150, 150});
    mouse().SetButton(MouseButton::Left, true);
    Step();
    mouse().SetPosition({180, 190});
    Step();
    mouse().SetButton(MouseButton::Left, false);
    Step();
    // The rows above pressed only at x = 900 and 600, so this is the stick's first press. The
    // release frame moves nothing and adds no drag.
    EXPECT_EQ(stick->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(stick->drags, (std::vector<Vector2>{{180, 190}}));
}

TEST_F(PointerInputTest, GameScriptsSeeTheFramesPointersEvenWhilePaused) {
    // The reader is older than the event system: the order decides, not age.
    Object::DestroyImmediate(events->gameObject());
    auto* reader = GameObject::Create("Player")->AddComponent<StickReader>();
    reader->stick = stick;
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Time::setTimeScale(0.0f);  // a page that stops the game still takes taps
    screen().BeginTouch(1, {150, 150});
    Step();
    screen().EndTouch(1);
    Step();
    // A reader that ran before the pointers were handled would have seen false, then true.
    EXPECT_EQ(reader->held, (std::vector<bool>{true, false}));
}

TEST_F(PointerInputTest, OnlyTheCurrentEventSystemRoutesAndADisabledOneNone) {
    auto* later = GameObject::Create("Second EventSystem")->AddComponent<EventSystem>();
    screen().Tap(1, {900, 400});
    Step(2);
    EXPECT_EQ(clicks, 1) << "one click, not one per event system";
    // The selection sits in the newer system, so that is the one that routed the tap.
    EXPECT_EQ(later->currentSelectedGameObject(), button->gameObject());

    later->setEnabled(false);
    // With both off there is no other system for the tap to fall back to.
    events->setEnabled(false);
    screen().Tap(2, {900, 400});
    Step(2);
    EXPECT_EQ(clicks, 1);
    events->setEnabled(true);
    screen().Tap(3, {900, 400});
    Step(2);
    // Up by one only: the tap made while both were off is not delivered late.
    EXPECT_EQ(clicks, 2);
}
