#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Sets the scale factor of the root canvas on its object. With a reference
// resolution, the factor blends (on a log scale) between fitting the width
// (match 0) and fitting the height (match 1).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void setUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    // The factor of the constant-pixel-size mode.
    float scaleFactor() const { return constantFactor_; }
    void setScaleFactor(float factor);

    float ComputeScaleFactor() const;

private:
    void RefreshCanvas();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    float constantFactor_ = 1.0f;
};

}  // namespace engine
