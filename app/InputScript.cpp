#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace app {
namespace {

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

// Locale independent, whole word, finite.
bool ParseNumber(std::string_view word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error("[InputScript]: cannot read " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string reason;
        if (!script.ParseLine(line, reason)) {
            engine::Log::Error("[InputScript]: " + std::string(sourceName) + " line " + std::to_string(lineNumber) +
                               ": " + reason + "; skipped");
        }
        start = end + 1;
    }
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.time < b.time; });
    return script;
}

bool InputScript::ParseLine(std::string_view line, std::string& reason) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) return true;
    double time = 0;
    if (!ParseNumber(words[0], time) || time < 0) {
        reason = "'" + std::string(words[0]) + "' is not a time in seconds";
        return false;
    }
    const std::string_view verb = words.size() > 1 ? words[1] : std::string_view();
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
        reason = "unknown key '" + std::string(word) + "'";
        return false;
    };
    auto number = [&](std::string_view word, double& out, bool positive) {
        if (ParseNumber(word, out) && (!positive || out > 0)) return true;
        reason = "'" + std::string(word) + "' is not a " + (positive ? "positive number" : "number");
        return false;
    };

    engine::Key k = engine::Key::None;
    double x = 0, y = 0, duration = 0;
    if (verb == "press" || verb == "release") {
        if (!expect(3, 3, "press|release <key>") || !key(words[2], k)) return false;
        actions_.push_back({time, verb == "press" ? Kind::KeyDown : Kind::KeyUp, k, {}, false});
        return true;
    }
    if (verb == "hold") {
        if (!expect(4, 4, "hold <key> <duration>") || !key(words[2], k) || !number(words[3], duration, true))
            return false;
        actions_.push_back({time, Kind::KeyDown, k, {}, false});
        actions_.push_back({time + duration, Kind::KeyUp, k, {}, false});
        return true;
    }
    if (verb == "stick") {
        if (!expect(5, 6, "stick <left|right> <x> <y> [<duration>]")) return false;
        if (words[2] != "left" && words[2] != "right") {
            reason = "unknown stick '" + std::string(words[2]) + "' (left or right)";
            return false;
        }
        if (!number(words[3], x, false) || !number(words[4], y, false)) return false;
        if (words.size() == 6 && !number(words[5], duration, true)) return false;
        const Kind kind = words[2] == "left" ? Kind::LeftStick : Kind::RightStick;
        actions_.push_back({time, kind, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false});
        if (words.size() == 6) actions_.push_back({time + duration, kind, engine::Key::None, {}, false});
        return true;
    }
    if (verb == "tap") {
        if (!expect(4, 4, "tap <x> <y>") || !number(words[2], x, false) || !number(words[3], y, false)) return false;
        actions_.push_back({time, Kind::Tap, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false});
        return true;
    }
    if (verb == "drag") {
        double x2 = 0, y2 = 0;
        if (!expect(7, 7, "drag <x1> <y1> <x2> <y2> <duration>") || !number(words[2], x, false) ||
            !number(words[3], y, false) || !number(words[4], x2, false) || !number(words[5], y2, false) ||
            !number(words[6], duration, true))
            return false;
        Action drag{time, Kind::Drag, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false};
        drag.to = {static_cast<float>(x2), static_cast<float>(y2)};
        drag.duration = duration;
        actions_.push_back(drag);
        return true;
    }
    if (verb == "click") {
        if (!expect(4, 4, "click <x> <y>") || !number(words[2], x, false) || !number(words[3], y, false)) return false;
        actions_.push_back(
            {time, Kind::Click, engine::Key::None, {static_cast<float>(x), static_cast<float>(y)}, false});
        return true;
    }
    if (verb == "focus") {
        if (!expect(3, 3, "focus <lost|regained>")) return false;
        if (words[2] != "lost" && words[2] != "regained") {
            reason = "focus is 'lost' or 'regained', not '" + std::string(words[2]) + "'";
            return false;
        }
        actions_.push_back({time, Kind::Focus, engine::Key::None, {}, words[2] == "regained"});
        return true;
    }
    reason = verb.empty()
        ? std::string("no action after the time")
        : "unknown action '" + std::string(verb) + "' (press, release, hold, stick, tap, drag, click, focus)";
    return false;
}

void InputScript::ApplyDue(double now) {
    // Drags begun before this call move first: a finger that went down now
    // stays where it went down until a frame has seen it there.
    MoveDrags(now);
    while (next_ < actions_.size() && actions_[next_].time <= now + 1e-9) Apply(actions_[next_++]);
}

void InputScript::MoveDrags(double now) {
    engine::Touchscreen& screen = engine::InputSystem::Current().touchscreen();
    for (const Drag& drag : drags_) {
        const Action& a = drag.action;
        const double t = std::clamp((now - a.time) / a.duration, 0.0, 1.0);
        screen.MoveTouch(drag.touchId, engine::Vector2::Lerp(a.value, a.to, static_cast<float>(t)));
        if (now + 1e-9 >= a.time + a.duration) screen.EndTouch(drag.touchId);
    }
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
    case Kind::Tap:
        input.touchscreen().Tap(nextTouchId_++, action.value);
        break;
    case Kind::Drag:
        input.touchscreen().BeginTouch(nextTouchId_, action.value);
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
    }
}

}  // namespace app
