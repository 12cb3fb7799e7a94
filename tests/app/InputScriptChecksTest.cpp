// What the input script refuses when it is read, and how it reports it.

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::LogLevel;

class InputScriptChecksTest : public testing_support::EngineTest {
protected:
    // Keeps log order and leaves out warnings and other levels, so tests can check both the number
    // and the position of errors.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
        return errors;
    }
};

// Each case is parsed alone under the name t.txt, so a reported line number is 1. A refused line
// must give no action and exactly one short error containing the expected fragment.
TEST_F(InputScriptChecksTest, EachLineIsCheckedWhenReadAndABadWordIsQuotedSafely) {
    struct Case {
        std::string line;
        // A line can give two actions: a hold of 0.5 seconds counts its press and its release,
        // while a drag counts as one despite its duration.
        size_t actions;  // when accepted
        std::string error;  // empty when accepted
    };
    // At 3000 letters the line stays under the 4096-byte limit, so it reaches the key check and
    // its quoted word is cut to 40 letters.
    const std::string longWord(3000, 'a');
    // A zero byte sits before the last character, so the case below passes the length, sizeof
    // minus one; read as a C string, the line would end after "jump".
    static constexpr char kControlBytes[] = "0 \x1b[2Jjump\x00!";
    // 1e39 is a valid double but above the largest float, about 3.4e38. In the tab case the typed
    // backslash comes back doubled, which tells it apart from an escaped control byte.
    const Case cases[] = {
        {"0 PRESS w", 1, ""},
        {"0 Release SPACE", 1, ""},
        {"0 hOLD d 0.5", 2, ""},
        {"0 Stick LEFT 0.5 -1 2", 2, ""},
        {"0 TAP 540 960", 1, ""},
        {"0 Focus LOST", 1, ""},
        {"0 Button rb", 1, ""},
        {"0 button DDown 0.5", 2, ""},
        {"0 button Z", 0, "t.txt line 1: unknown gamepad button 'Z' (A, B, X, Y, Start"},
        {"0 button A 0", 0, "'0' is not a positive number"},
        {"0 button", 0, "expected '<seconds> button <name> [<duration>]'"},
        {"0 stick left 1e39 0", 0, "t.txt line 1: '1e39' is outside [-1, 1]; skipped"},
        {"0 stick right 0 -1.5", 0, "t.txt line 1: '-1.5' is outside [-1, 1]; skipped"},
        {"0 tap 1e39 0", 0, "t.txt line 1: '1e39' is outside what a screen point can be; skipped"},
        {"0 tap 0 -1e39", 0, "'-1e39' is outside what a screen point can be"},
        {"0 DRAG 0 0 100 100 0.5", 1, ""},
        {"0 drag 0 0 1e39 100 0.5", 0, "'1e39' is outside what a screen point can be"},
        {"0 Click 10 20", 1, ""},
        {"0 click 10 -1e40", 0, "'-1e40' is outside what a screen point can be"},
        {std::string(kControlBytes, sizeof kControlBytes - 1), 0, "unknown action '\\x1b[2Jjump\\x00!'"},
        {"0 press tab\\n\t", 0, "unknown key 'tab\\\\n'"},
        {"0 press " + longWord, 0, "unknown key '" + std::string(40, 'a') + "...'"},
        {"0 press W " + std::string(5000, ' '), 0, "t.txt line 1: the line is longer than 4096 bytes; skipped"},
        {"soon\x7f press W", 0, "'soon\\x7f' is not a time in seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        // Drops the errors of the case before, which would otherwise be counted again.
        log->Clear();
        const app::InputScript script = app::InputScript::Parse(c.line, "t.txt");
        EXPECT_EQ(script.actionCount(), c.actions);
        const std::vector<std::string> errors = Errors();
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << errors.front();
            continue;
        }
        // An assertion that ends the test, because the checks below index the first error.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_LT(errors[0].size(), 200u);
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // fail the comparison.
        for (char ch : errors[0]) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "a raw control byte";
    }
}

TEST_F(InputScriptChecksTest, AnyCaseMeansTheSameAction) {
    app::InputScript script = app::InputScript::Parse("0 PRESS w\n0 stick LEFT 0 1\n0 FOCUS lost\n");
    script.ApplyDue(0);
    // The input state is read only after a step, as applied lines show in the next frame.
    engine->Step(0.1f);
    engine::InputSystem& input = engine::InputSystem::Current();
    EXPECT_TRUE(input.keyboard().isPressed(engine::Key::W));
    EXPECT_EQ(input.gamepad().leftStick(), engine::Vector2(0, 1));
    EXPECT_FALSE(engine::Application::HasFocus());
}

TEST_F(InputScriptChecksTest, ManyBadLinesAreListedUpToALimitAndTheRestCounted) {
    std::string text = "0 press W\n";
    // Seven bad lines more than the limit, after one good line that must still count as an action.
    for (int i = 0; i < app::InputScript::kMaxReportedBadLines + 7; ++i) text += "0 jump\n";
    const app::InputScript script = app::InputScript::Parse(text, "t.txt");
    EXPECT_EQ(script.actionCount(), 1u);
    const std::vector<std::string> errors = Errors();
    // One error for each bad line up to the limit, plus the closing summary.
    ASSERT_EQ(errors.size(), static_cast<size_t>(app::InputScript::kMaxReportedBadLines) + 1);
    EXPECT_NE(errors.front().find("t.txt line 2: unknown action 'jump'"), std::string::npos);
    EXPECT_EQ(errors.back(), "[InputScript]: t.txt: 7 more bad lines skipped");
}

}  // namespace
