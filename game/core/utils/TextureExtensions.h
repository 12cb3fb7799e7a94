#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Veltrane {

// Pixel drawing into a texture; the caller applies the change.
class TextureExtensions {
public:
    // One pixel per unit of length from p1 up to the first point in p2's
    // pixel; nothing when both lie in the same pixel.
    static void DrawLine(engine::Texture* texture, engine::Vector2 p1, engine::Vector2 p2, engine::Color col);
    // A square of side 2 * (radius / 2) around (x, y), clipped to the texture.
    static void DrawBigDot(engine::Texture* texture, int x, int y, int radius, engine::Color color);
};

}  // namespace Veltrane
