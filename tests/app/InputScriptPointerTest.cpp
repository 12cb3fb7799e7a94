/*
 * Plays click, tap and drag lines against a page with one button and one draggable component, and
 * checks what the UI receives and when. Run applies the lines due and steps the engine frame by
 * frame, while the button's handler and the stick record their events. The tests then compare
 * those records with the script's times and points. Malformed lines must each be logged and leave
 * the valid line after them working.
 */
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;

// Shaped like the on-screen joystick: press, drag and release.
class Stick : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
public:
    std::vector<std::string> events;
    // Kept apart from the events, so the order of down and up can be compared exactly however many
    // drag positions arrive.
    std::vector<Vector2> drags;
    bool held = false;

    void OnPointerDown(engine::PointerEventData&) override {
        events.push_back("down");
        held = true;
    }
    void OnDrag(engine::PointerEventData& data) override { drags.push_back(data.position); }
    void OnPointerUp(engine::PointerEventData&) override {
        events.push_back("up");
        held = false;
    }
};

class InputScriptPointerTest : public UiTest {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        UiTest::SetUp();
        engine::Canvas* canvas = MakeCanvas("Page");
        button = MakeRect<engine::Button>("Upgrades", canvas->transform(), 900, 400, 100, 100);
        button->gameObject()->AddComponent<engine::Image>();
        // Records the clock as the handler sees it, already moved on by the frame: a click applied
        // at 0.1 is noted at 0.15.
        button->onClick.Add([this] { clickTimes.push_back(engine->clocks().unscaledTime); });
        stick = MakeRect<Stick>("Joystick", canvas->transform(), 150, 150, 200, 200);
        stick->gameObject()->AddComponent<engine::Image>();
    }

    // As the program runs: the lines due by a frame's start, then the frame.
    void Run(app::InputScript& script, double seconds) {
        while (engine->clocks().unscaledTime + 1e-9 < seconds) {
            script.ApplyDue(engine->clocks().unscaledTime);
            engine->Step(kFrame);
            // Sampled once after each step, so a press that ends within the same frame adds
            // nothing.
            heldFrames += stick->held ? 1 : 0;
        }
    }

    engine::Button* button = nullptr;
    Stick* stick = nullptr;
    std::vector<double> clickTimes;
    int heldFrames = 0;
};

TEST_F(InputScriptPointerTest, AClickAndATapPressTheButtonWhileADragSteersTheStick) {
    // The drag lasts from 0.3 to 0.8 and the tap at 0.5 falls inside it, so two pointers are down
    // at once and neither may disturb the other.
    app::InputScript script = app::InputScript::Parse(
        "0.1 click 900 400\n"
        "0.3 drag 150 150 250 150 0.5   # a thumb on the stick\n"
        "0.5 tap 900 400                # the other thumb on the button\n"
        "1.2 click 10 10                # empty screen\n");
    EXPECT_EQ(script.actionCount(), 4u);
    // Stops at 0.6, when each line but the last click has started and the drag has 0.2 s to go.
    Run(script, 0.6);
    EXPECT_FALSE(script.finished()) << "the drag is still under way";
    Run(script, 1.5);
    EXPECT_TRUE(script.finished());

    // Three lines press something other than the stick, but the click at 10 10 lands on nothing,
    // which leaves two.
    ASSERT_EQ(clickTimes.size(), 2u);
    EXPECT_NEAR(clickTimes[0], 0.15, 1e-4) << "the frame that starts at 0.1 sees the click";
    EXPECT_NEAR(clickTimes[1], 0.6, 1e-4) << "a tap clicks as its finger lifts, a frame later";

    EXPECT_EQ(stick->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(heldFrames, 10) << "0.5 s of 0.05 s frames";
    // A looser bound than the ten held frames, as the test does not fix how many of them report a
    // drag.
    ASSERT_GE(stick->drags.size(), 8u);
    for (size_t i = 1; i < stick->drags.size(); ++i) {
        // Strictly greater: each reported position must move on from the one before, with no
        // repeats or steps back.
        EXPECT_GT(stick->drags[i].x, stick->drags[i - 1].x) << "drag " << i;
        EXPECT_FLOAT_EQ(stick->drags[i].y, 150.0f);
    }
    EXPECT_EQ(stick->drags.back(), Vector2(250, 150)) << "the finger lifts at the second point";
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[Input]"));
}

TEST_F(InputScriptPointerTest, BadDragAndClickLinesAreLoggedAndSkipped) {
    // The bad lines cover a zero duration, a missing one, a word in place of a number, and too few
    // or too many click values.
    app::InputScript script = app::InputScript::Parse(
        "0 drag 1 2 3 4 0\n"
        "0 drag 1 2 3 4\n"
        "0 drag 1 2 x 4 1\n"
        "0 click 5\n"
        "0 click 5 6 7\n"
        "0 click 900 400\n",
        "pointer.txt");
    EXPECT_EQ(script.actionCount(), 1u);
    const char* expected[] = {
        "pointer.txt line 1: '0' is not a positive number",
        "pointer.txt line 2: expected '<seconds> drag <x1> <y1> <x2> <y2> <duration>'",
        "pointer.txt line 3: 'x' is not a number",
        "pointer.txt line 4: expected '<seconds> click <x> <y>'",
        "pointer.txt line 5: expected '<seconds> click <x> <y>'",
    };
    for (const char* line : expected) EXPECT_TRUE(log->Contains(engine::LogLevel::Error, line)) << line;
    // Two frames are enough for the click at 0. A count of one shows that the malformed click
    // lines did not press the button either.
    Run(script, 0.1);
    EXPECT_EQ(clickTimes.size(), 1u);
}

}  // namespace
