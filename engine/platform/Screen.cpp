/*
 * Holds the display's size, density, safe area, refresh rate and sleep timeout in one static state
 * that the getters read directly. Each setter checks its input first and, on a bad value, logs a
 * warning and leaves the old one in place, so readers need no checks of their own. Setting the
 * resolution also overwrites the safe area, so a custom area must be set after it.
 */
#include "engine/platform/Screen.h"

#include <cmath>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 420.0f;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = kDefaultDpi;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
    Screen::RefreshRate refreshRate{};
    int sleepTimeout = Screen::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

Rect FullScreen(int width, int height) {
    return Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
// The division relies on SetResolution refusing heights below 1. The default 1080 by 1920 gives
// 0.5625.
float Screen::aspect() { return static_cast<float>(State().width) / static_cast<float>(State().height); }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("[Screen]: refused resolution " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    state.safeArea = FullScreen(width, height);
}

float Screen::dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // refused as well; infinity passes it and is caught by isfinite.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Log::Warning("[Screen]: refused dpi " + std::to_string(dpi));
        return;
    }
    State().dpi = dpi;
}

Rect Screen::safeArea() { return State().safeArea; }

void Screen::SetSafeArea(const Rect& area) {
    // A width or height of zero is accepted, and x and y may be negative; only NaN, infinities and
    // negative sizes are turned away.
    if (!(area.width >= 0.0f) || !(area.height >= 0.0f) || !std::isfinite(area.x) || !std::isfinite(area.y) ||
        !std::isfinite(area.width) || !std::isfinite(area.height)) {
        Log::Warning("[Screen]: refused a safe area with a negative or non-finite size");
        return;
    }
    State().safeArea = area;
}

Screen::RefreshRate Screen::refreshRate() { return State().refreshRate; }

void Screen::SetRefreshRate(RefreshRate rate) {
    if (rate.denominator == 0) {
        Log::Warning("[Screen]: refused a refresh rate with a zero denominator");
        return;
    }
    State().refreshRate = rate;
}

int Screen::sleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) {
    // The two named values are negative, so they are let through by name: -1 and -2 pass, while 0
    // and -3 are refused.
    if (timeout <= 0 && timeout != NeverSleep && timeout != SystemSetting) {
        Log::Warning("[Screen]: refused sleep timeout " + std::to_string(timeout));
        return;
    }
    State().sleepTimeout = timeout;
}

void Screen::Reset() { State() = ScreenState{}; }

namespace {

const ResetHook kResetHook{"Screen", &Screen::Reset};

}  // namespace

}  // namespace engine
