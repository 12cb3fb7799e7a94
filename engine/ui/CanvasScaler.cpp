/*
 * Holds the scaling settings and derives from them the factor that Canvas::scaleFactor asks for.
 * Each accepted change refreshes the canvas on the same object, if there is one, so its rectangle
 * follows at once.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Maths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    RefreshCanvas();
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    // The negated comparisons also refuse NaN; ComputeScaleFactor divides by both sides.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Log::Warning("[CanvasScaler]: reference resolution must be positive; kept the old one");
        return;
    }
    referenceResolution_ = resolution;
    RefreshCanvas();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match_ = Maths::Clamp01(match);
    RefreshCanvas();
}

void CanvasScaler::setScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Log::Warning("[CanvasScaler]: scale factor must be above 0; kept the old one");
        return;
    }
    constantFactor_ = factor;
    RefreshCanvas();
}

float CanvasScaler::ComputeScaleFactor() const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    // A 1600x600 screen against 800x600 gives logarithms 1 and 0; match 0.5 blends them to 0.5, a
    // factor of about 1.41, where averaging the ratios would give 1.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::RefreshCanvas() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace engine
