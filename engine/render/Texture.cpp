/*
 * Keeps a picture's pixels in one row-by-row list whose length stays width times height, so a
 * texture without a size has no pixels.
 */
#include "engine/render/Texture.h"

#include "engine/math/Maths.h"
#include "engine/platform/Log.h"

namespace engine {

Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name)), width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::white());
}

void Texture::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Warning("[Texture]: " + name() + " takes " + std::to_string(pixels_.size()) + " pixels, got " +
                     std::to_string(pixels.size()) + "; kept the old ones");
        return;
    }
    pixels_ = pixels;
}

Color Texture::GetPixel(int x, int y) const {
    // Must come before the clamps, whose range would be 0 to -1 for a zero width or height.
    if (pixels_.empty()) return Color::clear();
    x = Maths::Clamp(x, 0, width_ - 1);
    y = Maths::Clamp(y, 0, height_ - 1);
    // In a picture 4 wide, x = 1 and y = 2 give index 2 * 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

}  // namespace engine
