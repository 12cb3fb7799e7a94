#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite drawn in the world, tinted by a colour.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace engine
