#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A small immediate-mode interface for developer panels: a component draws
// its controls in one pass each frame (areas, scroll views, fixed-size
// buttons, spaces) and a button answers true in the pass where it is pressed.
// Nothing is drawn; each pass's buttons are kept for whoever reads them, and
// a press is given by the button's label (a developer tool, a test).
class ImmediateGui {
public:
    struct Style {
        int fontSize = 0;
        bool bold = false;
        Color textColor = Color(1, 1, 1, 1);
    };
    struct DrawnButton {
        std::string label;
        Rect rect;  // within the area, from its top left
        Style style;
    };

    // Starts a pass: the buttons of the last pass are forgotten.
    static void BeginPass();
    // Ends it: presses that no button of the pass took are dropped.
    static void EndPass();

    static void BeginArea(Rect area);
    static void EndArea();
    // Returns the scroll position to keep for the next pass.
    static Vector2 BeginScrollView(Vector2 position, float width, float height);
    static void EndScrollView();
    // Controls placed between these go side by side instead of one below the other.
    static void BeginHorizontal();
    static void EndHorizontal();
    static void BeginVertical();
    static void EndVertical();

    static Style& ButtonStyle();
    // True in the pass where the button labelled `label` is pressed.
    static bool Button(std::string_view label, float width, float height);
    static void Space(float pixels);

    // Presses the button labelled `label` in the next pass.
    static void Press(std::string_view label);
    static const std::vector<DrawnButton>& Buttons();

    static void Reset();
};

}  // namespace engine
