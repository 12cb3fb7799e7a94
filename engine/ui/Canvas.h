#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

// Where interface elements draw. A root canvas in screen space covers the
// screen: its rectangle is the screen size divided by its scale factor, its
// transform sits at the screen centre scaled by that factor, so the world
// corners of everything under it are screen pixels.
//
// Draw (and raycast) order: canvases by their effective sort order (a nested
// canvas inherits its parent's unless it overrides sorting), then hierarchy
// order inside (later siblings and children on top).
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool value) { overrideSorting_ = value; }

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas();
    Canvas* parentCanvas() const;
    // The sort order this canvas draws with.
    int renderOrder() const;

    // A root canvas takes its factor from its canvas scaler when it has an
    // enabled one; nested canvases use their root's.
    float scaleFactor() const;
    void setScaleFactor(float factor);
    // The screen rectangle a screen-space canvas covers, in pixels.
    Rect pixelRect() const;

    // True when this canvas and every canvas above it is enabled and active.
    bool isDrawn() const;

    RectTransform* rectTransform();
    // Re-fits a screen-space root canvas to the screen; the frame loop calls it
    // at the start of each frame, and the event system before each raycast.
    void Refresh();
    static void RefreshAll();

protected:
    void OnEngineEnable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
