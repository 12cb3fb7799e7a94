#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace Veltrane {

// A developer label with the frame rate in the top-right corner.
class FPSCounter : public engine::Component {
public:
    // What the immediate-mode label is drawn with.
    struct LabelStyle {
        enum class Alignment { MiddleRight };
        Alignment alignment = Alignment::MiddleRight;
        bool bold = true;
    };
    struct Label {
        engine::Rect rect;
        std::string text;
        LabelStyle style;
    };

    float fps = 0.0f;
    bool isStyleInitted = false;
    std::optional<LabelStyle> labelStyle;

    // The label of this frame; the style is made on the first call.
    Label OnGUI();

protected:
    void OnFrame() override;
};

}  // namespace Veltrane
