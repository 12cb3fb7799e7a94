/*
 * Ties a name and a pixel rectangle to the texture the rectangle lies in. Either can be replaced
 * on its own, and the rectangle is kept as given, without a check against the texture's size.
 */
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A named part of a texture, in pixels.
class Sprite : public Asset {
public:
    Sprite() = default;
    explicit Sprite(std::string name, Rect rect = {0, 0, 100, 100}, Texture* texture = nullptr)
        : Asset(std::move(name)), rect_(rect), texture_(texture) {}

    Rect rect() const { return rect_; }
    void setRect(Rect rect) { rect_ = rect; }
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }

private:
    Rect rect_{0, 0, 100, 100};
    Ref<Texture> texture_;
};

}  // namespace engine
