// Lines that count from the moment a scene becomes active, and the play line.

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/fixtures/EngineTest.h"

namespace {

class InputScriptTimeBaseTest : public testing_support::EngineTest {
protected:
    // The keys the lines due at `now` press, as the next frame sees them.
    void ApplyDue(app::InputScript& script, double now) {
        script.ApplyDue(now);
        engine->Step(0.001f);
    }
    static bool Pressed(engine::Key key) { return engine::InputSystem::Current().keyboard().isPressed(key); }
};

// Keys pressed at known moments tell when each line applied: before a base's
// scene becomes active its lines wait however late it is; after, they count
// from that moment, interleaved with what earlier bases still hold.
TEST_F(InputScriptTimeBaseTest, LinesAfterASceneLineCountFromTheMomentThatSceneBecomesActive) {
    app::InputScript script = app::InputScript::Parse(
        "0 press A\n"
        "50 press B\n"
        "after scene Menu\n"
        "1 press C\n"
        "after scene World 1 [Full Demo]\n"
        "0 press D\n",
        "t.txt");
    EXPECT_EQ(script.actionCount(), 4u);
    ApplyDue(script, 0);
    EXPECT_TRUE(Pressed(engine::Key::A));
    ApplyDue(script, 30);
    script.SceneActivated("World 1 [Full Demo]", 30);  // not yet: the menu's base comes first
    ApplyDue(script, 40);
    EXPECT_FALSE(Pressed(engine::Key::C));
    EXPECT_FALSE(Pressed(engine::Key::D));

    script.SceneActivated("MENU", 40);  // names compare without regard to case
    ApplyDue(script, 40.5);
    EXPECT_FALSE(Pressed(engine::Key::C));
    ApplyDue(script, 41);
    EXPECT_TRUE(Pressed(engine::Key::C));
    script.SceneActivated("World 1 [Full Demo]", 45);
    ApplyDue(script, 45);
    EXPECT_TRUE(Pressed(engine::Key::D));
    EXPECT_FALSE(Pressed(engine::Key::B)) << "the start-up base's later line keeps its own time";
    EXPECT_FALSE(script.finished());
    ApplyDue(script, 50);
    EXPECT_TRUE(Pressed(engine::Key::B));
    EXPECT_TRUE(script.finished());
}

TEST_F(InputScriptTimeBaseTest, PlayGoesToTheHandlerAndLinesWaitingForAnUnseenSceneAreReported) {
    log->Clear();
    const app::InputScript bad = app::InputScript::Parse("after Game\nafter scene\n0 play now\n", "t.txt");
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log->Entries())
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("line 1: expected 'after scene <name>'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("line 2: expected 'after scene <name>'"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("line 3: expected '<seconds> play'"), std::string::npos) << errors[2];

    app::InputScript script = app::InputScript::Parse("1 PLAY\n2 play\nafter scene Game\n3 press W\n", "t.txt");
    int plays = 0;
    script.playHandler = [&plays] { return ++plays == 1; };
    ApplyDue(script, 2);
    EXPECT_EQ(plays, 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "t.txt line 2: there is no main menu to play from"));
    script.ReportNeverApplied(5);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning,
                      "t.txt: 1 line was never applied (line 4 at 3 s after scene 'Game'); the run ended at 5 s"));
}

}  // namespace
