/*
 * Lays out controls with a stack of groups and records each button as it is placed. Begin calls
 * push a group, controls advance the cursor of the innermost one, and End calls pop it and advance
 * its parent by the space it used. One shared state holds the groups, the recorded buttons, the
 * waiting presses and the button style. Presses queued before a pass are taken by matching buttons
 * during it, and EndPass drops the rest.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {

// Where the next control goes: groups lay out down (vertical) or across.
struct Group {
    bool horizontal = false;
    Vector2 origin;
    // Cursor minus origin is the length used so far along the flow.
    Vector2 cursor;
    float extent = 0;  // the largest size across the flow
};

struct State {
    std::vector<Group> groups;
    std::vector<ImmediateGui::DrawnButton> buttons;
    std::vector<std::string> presses;
    ImmediateGui::Style buttonStyle;
};

State& TheState() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static State state;
    return state;
}

Group& Current() {
    State& state = TheState();
    // Controls placed outside any group flow downwards from (0, 0).
    if (state.groups.empty()) state.groups.push_back(Group{});
    return state.groups.back();
}

// Takes a control of `size` at the cursor and moves the cursor past it.
Vector2 Place(Vector2 size) {
    Group& group = Current();
    Vector2 at = group.cursor;
    if (group.horizontal) {
        group.cursor.x += size.x;
        group.extent = std::max(group.extent, size.y);
    } else {
        group.cursor.y += size.y;
        group.extent = std::max(group.extent, size.x);
    }
    return at;
}

void Open(bool horizontal, Vector2 origin) { TheState().groups.push_back(Group{horizontal, origin, origin, 0}); }

// Closes a group; its parent moves past what the group took.
void Close() {
    State& state = TheState();
    if (state.groups.size() <= 1) return;
    Group closed = state.groups.back();
    state.groups.pop_back();
    // A row of buttons 50x20 and 30x40 takes 80x40, so a vertical parent moves down by 40.
    Vector2 size = closed.horizontal ? Vector2(closed.cursor.x - closed.origin.x, closed.extent)
                                     : Vector2(closed.extent, closed.cursor.y - closed.origin.y);
    Place(size);
}

}  // namespace

void ImmediateGui::BeginPass() {
    State& state = TheState();
    state.groups.clear();
    // The waiting presses are left alone here, since they were queued for this very pass.
    state.buttons.clear();
}

void ImmediateGui::EndPass() {
    State& state = TheState();
    // The buttons stay readable until the next BeginPass.
    state.groups.clear();
    state.presses.clear();
}

void ImmediateGui::BeginArea(Rect area) { Open(false, Vector2(area.x, area.y)); }
void ImmediateGui::EndArea() { Close(); }

Vector2 ImmediateGui::BeginScrollView(Vector2 position, float, float) {
    // Scrolling shifts the group's start: with the cursor at (0, 20) and a position of (0, 50),
    // content begins at (0, -30). Origin and cursor shift together, so the measured size does not
    // depend on the scroll.
    Open(false, Current().cursor - position);
    return position;
}

void ImmediateGui::EndScrollView() { Close(); }
void ImmediateGui::BeginHorizontal() { Open(true, Current().cursor); }
void ImmediateGui::EndHorizontal() { Close(); }
void ImmediateGui::BeginVertical() { Open(false, Current().cursor); }
void ImmediateGui::EndVertical() { Close(); }

ImmediateGui::Style& ImmediateGui::ButtonStyle() { return TheState().buttonStyle; }

bool ImmediateGui::Button(std::string_view label, float width, float height) {
    State& state = TheState();
    Vector2 at = Place(Vector2(width, height));
    // The style is copied, so later changes to ButtonStyle affect only the buttons that follow.
    state.buttons.push_back(DrawnButton{std::string(label), Rect(at.x, at.y, width, height), state.buttonStyle});
    auto press = std::find(state.presses.begin(), state.presses.end(), label);
    if (press == state.presses.end()) return false;
    // One press answers one button: of two with the same label, the first placed takes it.
    state.presses.erase(press);
    return true;
}

// A space lengthens the group along its flow but does not count towards its extent across it.
void ImmediateGui::Space(float pixels) {
    Group& group = Current();
    if (group.horizontal)
        group.cursor.x += pixels;
    else
        group.cursor.y += pixels;
}

void ImmediateGui::Press(std::string_view label) { TheState().presses.emplace_back(label); }

const std::vector<ImmediateGui::DrawnButton>& ImmediateGui::Buttons() { return TheState().buttons; }

// Besides the pass data, this drops waiting presses and puts the button style back to its
// defaults.
void ImmediateGui::Reset() { TheState() = State{}; }

namespace {

const ResetHook kResetHook{"ImmediateGui", &ImmediateGui::Reset};

}  // namespace

}  // namespace engine
