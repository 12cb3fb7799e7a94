/*
 * Converts the device's safe area from pixels into anchors, as fractions of the screen, and writes
 * them to the registered rectangles. Rectangles come from safePanels at Initialise or through
 * RegisterRectTransform, and share one static list. The current instance calls Refresh on its
 * frames, but the anchors are rewritten only when the area, screen size or orientation differs
 * from the cached values, or when the call is forced.
 */
#include "game/core/ui/NotchSaveArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"

namespace Veltrane {

engine::Ref<NotchSaveArea> NotchSaveArea::notchSaveArea;
std::vector<engine::Ref<engine::RectTransform>> NotchSaveArea::registeredTransforms;
engine::Rect NotchSaveArea::lastSafeArea;
engine::Vector2Int NotchSaveArea::lastScreenSize;
NotchSaveArea::Orientation NotchSaveArea::lastOrientation = NotchSaveArea::Orientation::Portrait;

namespace {

// Zero divided by zero gives NaN and a positive number divided by zero gives infinity; isfinite
// rejects both. Values above 1 pass.
bool IsValidAnchor(float value) { return std::isfinite(value) && value >= 0.0f; }

}  // namespace

void NotchSaveArea::Initialise() {
    notchSaveArea = this;
    for (const auto& panel : safePanels)
        if (panel) registeredTransforms.push_back(panel);
    Refresh();
}

void NotchSaveArea::RegisterRectTransform(engine::RectTransform* rect) {
    if (rect == nullptr) return;
    registeredTransforms.emplace_back(rect);
    // Forced, because the cached values may already match the screen, and a plain refresh would
    // then leave the new rectangle with its old anchors.
    Refresh(true);
}

void NotchSaveArea::OnFrame() {
    if (notchSaveArea.get() == this) Refresh();
}

void NotchSaveArea::Reset() {
    notchSaveArea.reset();
    registeredTransforms.clear();
    lastSafeArea = engine::Rect();
    lastScreenSize = engine::Vector2Int();
    lastOrientation = Orientation::Portrait;
}

namespace {

const engine::ResetHook kResetHook{"NotchSaveArea", &NotchSaveArea::Reset, {&engine::Screen::Reset}};

}  // namespace

void NotchSaveArea::OnDestroy() {
    // An instance that has been replaced must not wipe the list its successor is using.
    if (notchSaveArea.get() != this) return;
    notchSaveArea.reset();
    registeredTransforms.clear();
}

NotchSaveArea::Orientation NotchSaveArea::CurrentOrientation(engine::Vector2Int screen) {
    // A square screen counts as portrait.
    return screen.x > screen.y ? Orientation::Landscape : Orientation::Portrait;
}

void NotchSaveArea::Refresh(bool forceRefresh) {
    const engine::Rect area = engine::Screen::safeArea();
    const engine::Vector2Int screen{engine::Screen::width(), engine::Screen::height()};
    const Orientation orientation = CurrentOrientation(screen);
    if (!forceRefresh && area == lastSafeArea && screen == lastScreenSize && orientation == lastOrientation) return;
    // The cache is updated even if ApplySafeArea then rejects the values, so a rejected area is
    // tried again only after a change or a forced call.
    lastSafeArea = area;
    lastScreenSize = screen;
    lastOrientation = orientation;
    ApplySafeArea(area, screen);
}

void NotchSaveArea::ApplySafeArea(engine::Rect area, engine::Vector2Int screen) {
    // Rectangles can be registered while no instance exists; both axes then follow the safe area.
    const bool conformX = notchSaveArea ? notchSaveArea->conformX : true;
    const bool conformY = notchSaveArea ? notchSaveArea->conformY : true;
    const auto width = static_cast<float>(screen.x);
    const auto height = static_cast<float>(screen.y);
    if (!conformX) {
        area.x = 0.0f;
        area.width = width;
    }
    if (!conformY) {
        area.y = 0.0f;
        area.height = height;
    }
    // On a 1000 by 2000 screen with an area at y 100, full width and 1800 high, the anchors become
    // (0, 0.05) and (1, 0.95).
    const engine::Vector2 anchorMin{area.x / width, area.y / height};
    const engine::Vector2 anchorMax{(area.x + area.width) / width, (area.y + area.height) / height};
    // A zero-sized screen gives no usable anchors; keep what the rectangles have.
    if (!IsValidAnchor(anchorMin.x) || !IsValidAnchor(anchorMin.y) || !IsValidAnchor(anchorMax.x) ||
        !IsValidAnchor(anchorMax.y))
        return;
    // Drops references to destroyed rectangles, which is why the loop below can use each one
    // without a test.
    std::erase_if(registeredTransforms, [](const engine::Ref<engine::RectTransform>& rect) { return !rect; });
    for (const auto& rect : registeredTransforms) {
        rect->setAnchorMin(anchorMin);
        rect->setAnchorMax(anchorMax);
    }
}

}  // namespace Veltrane
