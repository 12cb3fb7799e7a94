#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A trail left behind a moving object; it only keeps its settings and
// whether it is laying trail.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    bool emitting = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Wipes the trail drawn so far.
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

private:
    int clearCount_ = 0;
};

}  // namespace engine
