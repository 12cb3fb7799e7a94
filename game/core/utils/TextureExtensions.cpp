/*
 * Draws lines and filled squares into a texture, one pixel at a time.
 */
#include "game/core/utils/TextureExtensions.h"

#include "engine/math/Maths.h"

namespace Veltrane {
namespace {

bool SamePixel(engine::Vector2 a, engine::Vector2 b) {
    return engine::Maths::SafeToInt(a.x) == engine::Maths::SafeToInt(b.x) &&
        engine::Maths::SafeToInt(a.y) == engine::Maths::SafeToInt(b.y);
}

}  // namespace

void TextureExtensions::DrawLine(engine::Texture* texture, engine::Vector2 p1, engine::Vector2 p2, engine::Color col) {
    const engine::Vector2 d = p2 - p1;
    // One step covers a distance of one pixel along the line: from (0, 0) to (4, 0) it is 0.25,
    // and x takes the values 0 to 4. Ends in the same pixel skip the loop, so the step is not used
    // for a zero length.
    const float step = 1.0f / d.magnitude();
    float t = 0.0f;
    engine::Vector2 current = p1;
    // Once t reaches 1 the point is p2 itself, so the walk always ends.
    while (!SamePixel(current, p2)) {
        current = p1 + d * engine::Maths::Clamp01(t);
        texture->SetPixel(engine::Maths::SafeToInt(current.x), engine::Maths::SafeToInt(current.y), col);
        t += step;
    }
}

void TextureExtensions::DrawBigDot(engine::Texture* texture, int x, int y, int radius, engine::Color color) {
    // Halving drops the remainder and the upper bounds are excluded: radius 5 gives 2, so x = 10
    // covers columns 8 to 11. A radius below 2 draws nothing.
    const int half = radius / 2;
    for (int i = x - half; i < x + half; ++i) {
        for (int j = y - half; j < y + half; ++j) {
            // Clips the square, so a dot may hang over the texture's edge.
            if (i >= 0 && i < texture->width() && j >= 0 && j < texture->height()) texture->SetPixel(i, j, color);
        }
    }
}

}  // namespace Veltrane
