#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode {
    Blend,  // linear between the two surrounding keys
    Fixed,  // the first key at or after the time, no interpolation
};

// Colour and alpha are keyed separately; Evaluate combines them.
class Gradient {
public:
    // White at 0 and 1, fully opaque.
    Gradient();

    // Keys are sorted by time. An empty colour list is rejected (logged, keys kept);
    // an empty alpha list means fully opaque.
    void SetKeys(const std::vector<GradientColorKey>& colorKeys, const std::vector<GradientAlphaKey>& alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // Times before the first key or after the last take that key's value.
    Color Evaluate(float time) const;

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
