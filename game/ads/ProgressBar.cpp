/*
 * Keeps a bar's fill in step with its slider and label, either of which may be absent. The
 * slider's own value takes precedence when there is one.
 */
#include "game/ads/ProgressBar.h"

#include <algorithm>

#include "engine/math/Maths.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

float ProgressBar::value() const {
    if (const engine::Slider* bar = slider.get()) return bar->value();
    return value_;
}

void ProgressBar::SetValue(float value) {
    // Clamping lets the fill end at exactly 1, which full() tests for.
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (engine::Slider* bar = slider.get()) bar->setValue(value_);
}

void ProgressBar::Grow(float dt, float loadingTime) {
    SetValue(value() + dt * kRatePerLoadingTime * loadingTime);
    if (engine::Text* label = text.get()) label->setText(PercentText(value()));
}

void ProgressBar::Clear() {
    SetValue(0);
    if (engine::Text* label = text.get()) label->setText("0");
}

// Rounds to a whole percentage: 0.256 gives 26%.
std::string ProgressBar::PercentText(float value) {
    return "<size=150>" + std::to_string(engine::Maths::RoundToInt(value * 100.0f)) + "%</size>";
}
