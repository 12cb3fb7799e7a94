#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace app {

// Timed input for the `veltrane` program: a text file of lines
//
//     <seconds> press <key>
//     <seconds> release <key>
//     <seconds> hold <key> <duration>
//     <seconds> stick <left|right> <x> <y> [<duration>]
//     <seconds> button <name> [<duration>]
//     <seconds> tap <x> <y>
//     <seconds> drag <x1> <y1> <x2> <y2> <duration>
//     <seconds> click <x> <y>
//     <seconds> focus <lost|regained>
//     <seconds> play
//     after scene <name>
//
// where <seconds> is unscaled time since start-up; '#' starts a comment.
// `play` presses the main menu's play button (through the handler the
// program sets). `after scene <name>` starts a new time base: the lines after
// it count their seconds from the moment the scene of that name next becomes
// the active scene, after the previous time base began; they wait until
// then. Scene names compare without regard to case.
// Before each frame the program hands every line that is due to the input
// devices (a stick or a button connects the gamepad; a button is held for
// its duration, or for the one frame that sees it go down; a tap touches
// the screen for one frame; a drag puts a finger down at the first point and
// moves it in a straight line to the second, where it lifts when the duration
// is over; a click moves the mouse there and presses and releases its left button
// before the next frame; focus goes through the application). Lines at the
// same time apply in file order. Action words, key names and the words after
// them take any case. A bad line is logged with its number and skipped;
// values the devices could not use (a stick beyond [-1, 1], a point beyond a
// float) are bad lines too, so the fault is reported where it was written.
class InputScript {
public:
    // Far beyond any hand-written script; what is larger is not a script.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kMaxLineBytes = 4096;
    // Bad lines past this many are counted, not listed.
    static constexpr int kMaxReportedBadLines = 20;

    // Null (logged) when the file cannot be read, is not a regular file or
    // is larger than kMaxFileBytes.
    static std::optional<InputScript> Load(const std::filesystem::path& path);
    static InputScript Parse(std::string_view text, std::string_view sourceName = "input script");

    // Applies every action due at `now` that has not been applied yet.
    void ApplyDue(double now);
    // The scene `name` became the active scene at `now`: the next time base
    // waiting for it begins.
    void SceneActivated(std::string_view name, double now);
    // What `play` calls; false when there is no menu to play from.
    std::function<bool()> playHandler;

    size_t actionCount() const;
    bool finished() const {
        return next_ >= actions_.size() && drags_.empty() && releaseNext_.empty() && nextBase_ >= bases_.size();
    }
    // Logs the lines with actions still waiting when the run ended at `endTime`.
    void ReportNeverApplied(double endTime) const;

private:
    enum class Kind { KeyDown, KeyUp, LeftStick, RightStick, ButtonDown, ButtonUp, Tap, Drag, Click, Focus, Play };
    struct Action {
        double time;
        Kind kind;
        engine::Key key = engine::Key::None;
        engine::Vector2 value;
        bool flag = false;  // focus regained; a button held for one frame
        engine::GamepadButton button = engine::GamepadButton::Count;
        engine::Vector2 to{};  // where a drag ends
        double duration = 0;  // of a drag
        int line = 0;  // in the file, for messages
    };
    // Lines after an `after scene` line: their times count from the
    // moment the scene becomes active.
    struct TimeBase {
        std::string scene;
        std::vector<Action> actions;
    };
    // A finger on its way from a drag's first point to its second.
    struct Drag {
        int touchId;
        Action action;
    };
    // False (and a reason) when the line is bad.
    bool ParseLine(std::string_view line, std::string& reason);
    // True for an `after scene` line; false with a reason when it is a bad
    // one, false without one when the line is something else.
    bool ParseTimeBase(std::string_view line, std::string& reason);
    static void SortByTime(std::vector<Action>& actions, size_t from);
    void Apply(const Action& action);
    void MoveDrags(double now);

    std::string sourceName_;
    // Lines whose time is known, in time order; next_ is the first not applied.
    std::vector<Action> actions_;
    size_t next_ = 0;
    // The time bases still to begin, in file order, from nextBase_ on.
    std::vector<TimeBase> bases_;
    size_t nextBase_ = 0;
    std::vector<Drag> drags_;
    // Buttons pressed for one frame, released before the next.
    std::vector<engine::GamepadButton> releaseNext_;
    int nextTouchId_ = 1;
};

}  // namespace app
