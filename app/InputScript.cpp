/*
 * Turns timed input lines into actions sorted by time and hands them out as the clock reaches
 * them, chiefly to the engine's input devices. Parsing collects actions in the main list, or in a
 * time base once an 'after scene' line has opened one; a base's actions join the main list when
 * its scene is activated. next_ divides what has been applied from what waits, so the list must
 * stay sorted from next_ on. Drags and one-frame buttons are kept aside for later ApplyDue calls
 * to move or release.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"
#include "engine/text/QuotedText.h"

namespace app {

using engine::QuotedText;

namespace {

// The words are views into `line`, so they live no longer than its text; ParseTimeBase also relies
// on this when it subtracts pointers to find the scene name. A carriage return counts as space, so
// files with CRLF line ends parse alike.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Lower(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string TimeText(double seconds) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 6);
    return std::string(buffer, result.ptr) + " s";
}

// Locale independent, whole word, finite.
bool ParseNumber(std::string_view word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, out);
    // '1e999' fails the first test as out of range, '5s' the second because 's' is left over,
    // 'inf' the third. In the last two cases `out` has been written although the result is false.
    return error == std::errc() && ptr == end && std::isfinite(out);
}

// The gamepad's buttons by the names the game gives them.
std::optional<engine::GamepadButton> ParseGamepadButton(std::string_view name) {
    using engine::GamepadButton;
    // ParseLine's message for an unknown button spells out the same names, so a new entry belongs
    // in both places.
    static constexpr std::pair<std::string_view, GamepadButton> kNames[] = {
        {"a", GamepadButton::South},
        {"b", GamepadButton::East},
        {"x", GamepadButton::West},
        {"y", GamepadButton::North},
        {"start", GamepadButton::Start},
        {"select", GamepadButton::Select},
        {"dleft", GamepadButton::DpadLeft},
        {"dright", GamepadButton::DpadRight},
        {"dup", GamepadButton::DpadUp},
        {"ddown", GamepadButton::DpadDown},
        {"rb", GamepadButton::RightShoulder},
        {"lb", GamepadButton::LeftShoulder},
        {"l3", GamepadButton::LeftStickPress},
        {"r3", GamepadButton::RightStickPress},
        {"rt", GamepadButton::RightTrigger},
        {"lt", GamepadButton::LeftTrigger},
    };
    for (const auto& [word, button] : kNames)
        if (EqualsIgnoreCase(word, name)) return button;
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    const engine::SmallFile::Contents file = engine::SmallFile::Read(path, kMaxFileBytes);
    if (file.outcome != engine::SmallFile::Outcome::Read) {
        engine::Log::Error("[InputScript]: cannot read " + QuotedText::Escaped(path.string()) + ": " + file.error);
        return std::nullopt;
    }
    return Parse(file.text, QuotedText::Escaped(path.string()));
}

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    script.sourceName_ = sourceName;
    int lineNumber = 0;
    int badLines = 0;
    size_t start = 0;
    // `<=` makes the piece after the last newline a line too; when it is empty, ParseLine accepts
    // it as blank.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        std::string reason;
        // Picked anew for each line, since an 'after scene' line changes where the following ones
        // go. ParseLine makes the same choice for itself; the two must agree, or line numbers
        // would be stamped on the wrong list.
        std::vector<Action>& target = script.bases_.empty() ? script.actions_ : script.bases_.back().actions;
        const size_t before = target.size();
        if (line.size() > kMaxLineBytes) {
            reason = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
        } else {
            if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            // Success may have grown bases_ and moved its elements, which invalidates `target`;
            // the `continue` keeps it from being used again.
            if (script.ParseTimeBase(line, reason)) continue;
            // An empty reason tells an ordinary line from a bad 'after' line, for ParseTimeBase
            // returns false for both.
            if (reason.empty() && script.ParseLine(line, reason)) {
                // One line can make two actions, as hold does; both get its number, which lets
                // ReportNeverApplied count them as one line.
                for (size_t i = before; i < target.size(); ++i) target[i].line = lineNumber;
                continue;
            }
        }
        target.resize(before);
        if (++badLines <= kMaxReportedBadLines) {
            engine::Log::Error("[InputScript]: " + std::string(sourceName) + " line " + std::to_string(lineNumber) +
                               ": " + reason + "; skipped");
        }
    }
    if (badLines > kMaxReportedBadLines) {
        engine::Log::Error("[InputScript]: " + std::string(sourceName) + ": " +
                           std::to_string(badLines - kMaxReportedBadLines) + " more bad lines skipped");
    }
    // ApplyDue stops at the first action not yet due, and SceneActivated merges sorted ranges, so
    // both kinds of list must be in order before the script is used.
    SortByTime(script.actions_, 0);
    for (TimeBase& base : script.bases_) SortByTime(base.actions, 0);
    return script;
}

// Stability keeps file order at equal times. Sorting is needed even for a file written in order: a
// hold at 1 for 2 seconds followed by a press at 2 is parsed as times 1, 3, 2.
void InputScript::SortByTime(std::vector<Action>& actions, size_t from) {
    std::stable_sort(actions.begin() + static_cast<std::ptrdiff_t>(from), actions.end(),
                     [](const Action& a, const Action& b) { return a.time < b.time; });
}

bool InputScript::ParseTimeBase(std::string_view line, std::string& reason) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || !EqualsIgnoreCase(words[0], "after")) return false;
    if (words.size() < 3 || !EqualsIgnoreCase(words[1], "scene")) {
        reason = "expected 'after scene <name>'";
        return false;
    }
    // The name is the rest of the line: scene names may hold spaces.
    const size_t start = static_cast<size_t>(words[2].data() - line.data());
    // Running from the third word's first byte to the last word's last byte drops the space around
    // the name but keeps the space inside it as typed, so two spaces between words stay two.
    const size_t end = static_cast<size_t>(words.back().data() + words.back().size() - line.data());
    bases_.push_back({std::string(line.substr(start, end - start)), {}});
    return true;
}

// A hold counts as two, and applied actions stay counted because they are not removed from
// actions_. SceneActivated empties a base once it has copied its actions, so none is counted
// twice.
size_t InputScript::actionCount() const {
    size_t count = actions_.size();
    for (const TimeBase& base : bases_) count += base.actions.size();
    return count;
}

// Only the next base in file order is compared, so an activation starts at most one: two
// successive bases for the same scene need two activations, and a base whose scene has not come
// holds back those behind it.
void InputScript::SceneActivated(std::string_view name, double now) {
    if (nextBase_ >= bases_.size() || !EqualsIgnoreCase(bases_[nextBase_].scene, name)) return;
    std::vector<Action>& later = bases_[nextBase_++].actions;
    // Lines of earlier bases still waiting stay ahead of these at equal times.
    const size_t from = actions_.size();
    // Times relative to the scene become run time: an action at 2 in a scene activated at 12.5 is
    // due at 14.5. Adding the same amount to each keeps them sorted for the merge.
    for (Action& action : later) {
        action.time += now;
        actions_.push_back(action);
    }
    later.clear();
    // Both halves are sorted and the merge favours the first at equal times. It begins at next_ so
    // that applied actions keep their places and no new one can land ahead of next_, where it
    // would not be applied.
    std::inplace_merge(actions_.begin() + static_cast<std::ptrdiff_t>(next_),
                       actions_.begin() + static_cast<std::ptrdiff_t>(from), actions_.end(),
                       [](const Action& a, const Action& b) { return a.time < b.time; });
}

bool InputScript::ParseLine(std::string_view line, std::string& reason) {
    std::vector<Action>& out = bases_.empty() ? actions_ : bases_.back().actions;
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) return true;
    double time = 0;
    if (!ParseNumber(words[0], time) || time < 0) {
        reason = QuotedText::Of(words[0]) + " is not a time in seconds";
        return false;
    }
    const std::string verb = words.size() > 1 ? Lower(words[1]) : std::string();
    // The bounds count every word, the time and the verb included, so hold with its key and
    // duration needs 4. Like the helpers below it writes `reason` on failure, which lets the
    // branches chain checks with || and simply return.
    auto expect = [&](size_t lo, size_t hi, const char* usage) {
        if (words.size() >= lo && words.size() <= hi) return true;
        reason = std::string("expected '<seconds> ") + usage + "'";
        return false;
    };
    auto key = [&](std::string_view word, engine::Key& out) {
        if (std::optional<engine::Key> k = engine::ParseKey(word)) {
            out = *k;
            return true;
        }
        reason = "unknown key " + QuotedText::Of(word);
        return false;
    };
    auto number = [&](std::string_view word, double& out, bool positive) {
        if (ParseNumber(word, out) && (!positive || out > 0)) return true;
        reason = QuotedText::Of(word) + " is not a " + (positive ? "positive number" : "number");
        return false;
    };
    // What the devices take: stick axes in [-1, 1], screen points a float holds.
    auto within = [&](std::string_view word, double& out, double limit, const char* what) {
        if (!number(word, out, false)) return false;
        if (std::abs(out) <= limit) return true;
        reason = QuotedText::Of(word) + " is outside " + what;
        return false;
    };
    // The branches cast these doubles to float, which is undefined beyond the float range: 1e39 is
    // refused here, as FLT_MAX is about 3.4e38.
    auto point = [&](std::string_view word, double& out) {
        return within(word, out, FLT_MAX, "what a screen point can be");
    };

    engine::Key k = engine::Key::None;
    double x = 0, y = 0, duration = 0;
    if (verb == "press" || verb == "release") {
        if (!expect(3, 3, "press|release <key>") || !key(words[2], k)) return false;
        out.push_back({time, verb == "press" ? Kind::KeyDown : Kind::KeyUp, k, {}, false});
        return true;
    }
    if (verb == "hold") {
        if (!expect(4, 4, "hold <key> <duration>") || !key(words[2], k) || !number(words[3], duration, true))
            return false;
        // A hold at 1 for 0.5 becomes a press at 1 and a release at 1.5; the positive duration
        // keeps the release behind the press after sorting.
        out.push_back({time, Kind::KeyDown, k, {}, false});
        out.push_back({time + duration, Kind::KeyUp, k, {}, false});
        return true;
    }
    if (verb == "stick") {
        if (!expect(5, 6, "stick <left|right> <x> <y> [<duration>]")) return false;
        const bool left = EqualsIgnoreCase(words[2], "left");
        if (!left && !EqualsIgnoreCase(words[2], "right")) {
            reason = "unknown stick " + QuotedText::Of(words[2]) + " (left or right)";
            return false;
        }
        if (!within(words[3], x, 1.0, "[-1, 1]") || !within(words[4], y, 1.0, "[-1, 1]")) return false;
        if (words.size() == 6 && !number(words[5], duration, true)) return false;
        const Kind kind = left ? Kind::LeftStick : Kind::RightStick;
        out.push_back({time, kind, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false});
        // Without a duration no second action is made, so the script leaves the stick as it is
        // until a later line sets it.
        if (words.size() == 6) out.push_back({time + duration, kind, engine::Key::None, {}, false});
        return true;
    }
    if (verb == "button") {
        if (!expect(3, 4, "button <name> [<duration>]")) return false;
        const std::optional<engine::GamepadButton> button = ParseGamepadButton(words[2]);
        if (!button) {
            reason = "unknown gamepad button " + QuotedText::Of(words[2]) +
                " (A, B, X, Y, Start, Select, DLeft, DRight, DUp, DDown, LB, RB, L3, R3, LT, RT)";
            return false;
        }
        if (words.size() == 4 && !number(words[3], duration, true)) return false;
        // Without a duration the flag marks a one-frame press, which Apply notes in releaseNext_;
        // with one, the ButtonUp action below does the release, and a set flag would let the
        // button go at the next call instead.
        Action down{time, Kind::ButtonDown, engine::Key::None, {}, words.size() == 3};
        down.button = *button;
        out.push_back(down);
        if (words.size() == 4) {
            Action up{time + duration, Kind::ButtonUp, engine::Key::None, {}, false};
            up.button = *button;
            out.push_back(up);
        }
        return true;
    }
    if (verb == "tap") {
        if (!expect(4, 4, "tap <x> <y>") || !point(words[2], x) || !point(words[3], y)) return false;
        out.push_back({time, Kind::Tap, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false});
        return true;
    }
    if (verb == "drag") {
        double x2 = 0, y2 = 0;
        if (!expect(7, 7, "drag <x1> <y1> <x2> <y2> <duration>") || !point(words[2], x) || !point(words[3], y) ||
            !point(words[4], x2) || !point(words[5], y2) || !number(words[6], duration, true))
            return false;
        Action drag{time, Kind::Drag, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false};
        drag.to = {static_cast<float>(x2), static_cast<float>(y2)};
        drag.duration = duration;
        out.push_back(drag);
        return true;
    }
    if (verb == "click") {
        if (!expect(4, 4, "click <x> <y>") || !point(words[2], x) || !point(words[3], y)) return false;
        out.push_back({time, Kind::Click, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false});
        return true;
    }
    if (verb == "play") {
        if (!expect(2, 2, "play")) return false;
        out.push_back({time, Kind::Play, engine::Key::None, {}, false});
        return true;
    }
    if (verb == "focus") {
        if (!expect(3, 3, "focus <lost|regained>")) return false;
        const bool regained = EqualsIgnoreCase(words[2], "regained");
        if (!regained && !EqualsIgnoreCase(words[2], "lost")) {
            reason = "focus is 'lost' or 'regained', not " + QuotedText::Of(words[2]);
            return false;
        }
        out.push_back({time, Kind::Focus, engine::Key::None, {}, regained});
        return true;
    }
    reason = verb.empty() ? std::string("no action after the time")
                          : "unknown action " + QuotedText::Of(words[1]) +
            " (press, release, hold, stick, button, tap, drag, click, focus, play)";
    return false;
}

void InputScript::ReportNeverApplied(double endTime) const {
    // A drag under way has been applied; only what never started counts.
    if (finished()) return;
    // A held key that went down but not up yet counts as its line.
    std::set<int> lines;
    std::string listed;
    constexpr size_t kListed = 5;
    auto list = [&](const Action& action, const std::string& after) {
        // The set drops repeats, so a hold with both halves waiting is one line. Lines past the
        // fifth are still inserted, for the count: seven lines give five listed and 'and 2 more'.
        if (!lines.insert(action.line).second || lines.size() > kListed) return;
        listed += (lines.size() == 1 ? "" : ", ") + std::string("line ") + std::to_string(action.line) + " at " +
            TimeText(action.time) + after;
    };
    for (size_t i = next_; i < actions_.size(); ++i) list(actions_[i], "");
    for (size_t b = nextBase_; b < bases_.size(); ++b)
        for (const Action& action : bases_[b].actions) list(action, " after scene '" + bases_[b].scene + "'");
    if (lines.empty()) return;
    if (lines.size() > kListed) listed += " and " + std::to_string(lines.size() - kListed) + " more";
    engine::Log::Warning("[InputScript]: " + sourceName_ + ": " + std::to_string(lines.size()) +
                         (lines.size() == 1 ? " line was" : " lines were") + " never applied (" + listed +
                         "); the run ended at " + TimeText(endTime));
}

// The 1e-9 slack lets a time reached by adding frame lengths count as due: ten steps of 0.1 sum to
// 0.9999999999999999, which still has to trigger an action at 1.
void InputScript::ApplyDue(double now) {
    // Drags begun before this call move first: a finger that went down now
    // stays where it went down until a frame has seen it there. Likewise a
    // button pressed for one frame has been seen down by now.
    MoveDrags(now);
    for (engine::GamepadButton button : releaseNext_) engine::InputSystem::Current().gamepad().SetButton(button, false);
    // Cleared before the loop, which fills it again: a one-frame button applied there must stay
    // down until the next call.
    releaseNext_.clear();
    while (next_ < actions_.size() && actions_[next_].time <= now + 1e-9) Apply(actions_[next_++]);
}

void InputScript::MoveDrags(double now) {
    engine::Touchscreen& screen = engine::InputSystem::Current().touchscreen();
    for (const Drag& drag : drags_) {
        const Action& a = drag.action;
        // For a drag at 2 lasting 4 seconds, now = 3 gives 0.25. The clamp puts a finger whose end
        // fell between two frames at its last point before it lifts. ParseLine admits only
        // positive durations, so the divisor is not zero.
        const double t = std::clamp((now - a.time) / a.duration, 0.0, 1.0);
        screen.MoveTouch(drag.touchId, engine::Vector2::Lerp(a.value, a.to, static_cast<float>(t)));
        if (now + 1e-9 >= a.time + a.duration) screen.EndTouch(drag.touchId);
    }
    // The same test as for EndTouch, so precisely the lifted fingers go; they are erased after the
    // loop because it walks drags_.
    std::erase_if(drags_, [now](const Drag& drag) { return now + 1e-9 >= drag.action.time + drag.action.duration; });
}

void InputScript::Apply(const Action& action) {
    engine::InputSystem& input = engine::InputSystem::Current();
    switch (action.kind) {
    case Kind::KeyDown:
        input.keyboard().SetKey(action.key, true);
        break;
    case Kind::KeyUp:
        input.keyboard().SetKey(action.key, false);
        break;
    case Kind::LeftStick:
        input.gamepad().setConnected(true);
        input.gamepad().SetLeftStick(action.value);
        break;
    case Kind::RightStick:
        input.gamepad().setConnected(true);
        input.gamepad().SetRightStick(action.value);
        break;
    case Kind::ButtonDown:
        input.gamepad().setConnected(true);
        input.gamepad().SetButton(action.button, true);
        if (action.flag) releaseNext_.push_back(action.button);
        break;
    case Kind::ButtonUp:
        input.gamepad().SetButton(action.button, false);
        break;
    case Kind::Tap:
        input.touchscreen().Tap(nextTouchId_++, action.value);
        break;
    case Kind::Drag:
        input.touchscreen().BeginTouch(nextTouchId_, action.value);
        // Later ApplyDue calls move it; the copy of the action stays valid when SceneActivated
        // grows actions_.
        drags_.push_back({nextTouchId_++, action});
        break;
    case Kind::Click:
        input.mouse().SetPosition(action.value);
        input.mouse().SetButton(engine::MouseButton::Left, true);
        input.mouse().SetButton(engine::MouseButton::Left, false);
        break;
    case Kind::Focus:
        engine::Application::SimulateFocusChange(action.flag);
        break;
    case Kind::Play:
        if (!playHandler || !playHandler())
            engine::Log::Warning("[InputScript]: " + sourceName_ + " line " + std::to_string(action.line) +
                                 ": there is no main menu to play from");
        break;
    }
}

}  // namespace app
