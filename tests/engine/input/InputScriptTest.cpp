/*
 * Parses small text scripts of timed input and plays them against a running engine, checking what
 * a component sees frame by frame. Each loop turn first applies the lines that are due and then
 * steps 0.1 s, so a line at time t shows in frame t / 0.1. Lines that last for a while are split
 * into a start and an end action. Bad lines are reported by number and dropped, while the rest of
 * the script still runs.
 */
#include <fstream>

#include "app/InputScript.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::Key;
using engine::Vector2;

// What each frame saw, as the game would read it.
class Watcher : public engine::Component {
public:
    struct Frame {
        bool w;
        bool wDown;
        Vector2 stick;
        int touches;
    };
    std::vector<Frame> frames;
    std::vector<bool> focusChanges;

protected:
    void OnFrame() override {
        const engine::Keyboard* k = engine::Keyboard::current();
        // Without a connected pad the stick is recorded as zero, so frames before the script first
        // uses it can still be compared.
        const engine::Gamepad* pad = engine::Gamepad::current();
        frames.push_back({k->isPressed(Key::W), k->wasPressedThisFrame(Key::W), pad ? pad->leftStick() : Vector2(),
                          engine::Touchscreen::current()->touchCount()});
    }
    void OnFocusChanged(bool focus) override { focusChanges.push_back(focus); }
};

class InputScriptTest : public testing_support::EngineTest {
protected:
    // Runs frames of 0.1 s as the program does: due lines first, then the frame.
    void Run(app::InputScript& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Applying after the step would shift every action one frame later than the tables
            // below expect.
            script.ApplyDue(engine->clocks().unscaledTime);
            engine->Step(0.1f);
        }
    }
    Watcher* watcher() {
        // Created on first use and then reused. A test has to ask for it before Run, or the early
        // frames go unrecorded.
        if (watcher_ == nullptr) watcher_ = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
        return watcher_;
    }
    Watcher* watcher_ = nullptr;
};

TEST_F(InputScriptTest, TimedLinesDriveAKeyAStickATapAndFocus) {
    app::InputScript script = app::InputScript::Parse(
        "# walk forward, then steer\n"
        "0 press W\n"
        "0.5 release W\n"
        "0.2 stick left 0 1 0.3   # for 0.3 s\n"
        "0.7 hold W 0.2\n"
        "0.3 tap 100 200\n"
        "0.4 focus lost\n"
        "0.6 focus regained\n");
    // Seven lines make nine actions: stick and hold count twice, once for the start and once for
    // the end.
    EXPECT_EQ(script.actionCount(), 9u);
    Watcher* w = watcher();
    Run(script, 10);
    ASSERT_EQ(w->frames.size(), 10u);
    // The press at 0 lasts until the release at 0.5, which covers frames 0 to 4. The hold at 0.7
    // for 0.2 s covers frames 7 and 8.
    const bool held[] = {true, true, true, true, true, false, false, true, true, false};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w->frames[i].w, held[i]) << "frame " << i;
    EXPECT_TRUE(w->frames[0].wDown);
    EXPECT_TRUE(w->frames[7].wDown);
    EXPECT_EQ(w->frames[1].stick, Vector2(0, 0));
    // Starting at 0.2 and lasting 0.3 s, the stick is deflected in frames 2 to 4 and centred again
    // in frame 5.
    EXPECT_EQ(w->frames[2].stick, Vector2(0, 1));
    EXPECT_EQ(w->frames[4].stick, Vector2(0, 1));
    EXPECT_EQ(w->frames[5].stick, Vector2(0, 0));
    EXPECT_EQ(w->frames[3].touches, 1);
    // The tap at 0.3 fills frames 3 and 4, one for its beginning and one for its end.
    EXPECT_EQ(w->frames[5].touches, 0);
    EXPECT_EQ(w->focusChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "[InputScript]"));
}

TEST_F(InputScriptTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    app::InputScript script = app::InputScript::Parse(
        "0 press W\n"
        "0 press Sideways\n"
        "soon press W\n"
        "-1 press W\n"
        "0 hold W 0\n"
        "0 stick middle 0 1\n"
        "0 stick left 0 nan\n"
        "0 jump\n"
        "0 focus maybe\n"
        "0 tap 1,5 2\n"
        "   \n"
        "0.1 release W extra\n",
        "walk.txt");
    // Only the first line survives. A line with a word too many is dropped whole, so W is not
    // released by the last one.
    EXPECT_EQ(script.actionCount(), 1u);
    const char* expected[] = {
        "walk.txt line 2: unknown key 'Sideways'; skipped",
        "walk.txt line 3: 'soon' is not a time in seconds",
        "walk.txt line 4: '-1' is not a time in seconds",
        "walk.txt line 5: '0' is not a positive number",
        "walk.txt line 6: unknown stick 'middle'",
        "walk.txt line 7: 'nan' is not a number",
        "walk.txt line 8: unknown action 'jump'",
        "walk.txt line 9: focus is 'lost' or 'regained'",
        "walk.txt line 10: '1,5' is not a number",
        "walk.txt line 12: expected '<seconds> press|release <key>'",
    };
    for (const char* line : expected) EXPECT_TRUE(log->Contains(engine::LogLevel::Error, line)) << line;
    // Twelve lines less the good one and the blank one leave ten errors. The exact count shows
    // that a blank line is silent and that no line is reported twice.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 10);
    Watcher* w = watcher();
    Run(script, 1);
    EXPECT_TRUE(w->frames[0].w);
}

TEST_F(InputScriptTest, LoadsAFileAndReportsOneItCannotRead) {
    const auto path = dataDir / "input.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(path) << "0 press Space\n";
    std::optional<app::InputScript> script = app::InputScript::Load(path);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->actionCount(), 1u);
    EXPECT_FALSE(app::InputScript::Load(dataDir / "missing.txt").has_value());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot read"));
}

}  // namespace
