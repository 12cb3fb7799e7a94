/*
 * Holds a texture and the part of it to show; the setters only store their values.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture drawn over the rectangle.
class RawImage : public Graphic {
public:
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect rect) { uvRect_ = rect; }

private:
    Ref<Texture> texture_;
    // The unit square in texture coordinates, which covers the whole texture.
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
