#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/RectTransform.h"

namespace Veltrane {

// Keeps the registered rectangles inside the device's safe area (clear of
// notches and rounded corners), following changes of the area, the screen
// size and the orientation.
class NotchSaveArea : public engine::Component {
public:
    enum class Orientation { Portrait, Landscape };

    std::vector<engine::Ref<engine::RectTransform>> safePanels;
    // Follow the safe area horizontally / vertically; otherwise span the
    // whole screen along that axis.
    bool conformX = true;
    bool conformY = true;

    static engine::Ref<NotchSaveArea> notchSaveArea;
    static std::vector<engine::Ref<engine::RectTransform>> registeredTransforms;
    static engine::Rect lastSafeArea;
    static engine::Vector2Int lastScreenSize;
    static Orientation lastOrientation;

    void Initialise();
    static void RegisterRectTransform(engine::RectTransform* rect);
    // Applies the area when it, the screen size or the orientation changed.
    static void Refresh(bool forceRefresh = false);
    // Forgets everything, as a new process would start (the reset registry).
    static void Reset();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void ApplySafeArea(engine::Rect area, engine::Vector2Int screen);
    static Orientation CurrentOrientation(engine::Vector2Int screen);
};

}  // namespace Veltrane
