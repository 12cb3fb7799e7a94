#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace engine {

// A named picture. Most textures are only references that the game passes
// around; textures the game fills itself keep their pixels (rows bottom up)
// and count their uploads.
class Texture : public Asset {
public:
    enum class WrapMode { Repeat, Clamp, Mirror };
    enum class FilterMode { Point, Bilinear, Trilinear };

    Texture() = default;
    explicit Texture(std::string name, int width = 0, int height = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode) { filterMode_ = mode; }

    // A list of the wrong length is refused with a warning.
    void SetPixels(const std::vector<Color>& pixels);
    const std::vector<Color>& GetPixels() const { return pixels_; }
    // Outside the picture: clamped to its edge; an empty texture gives clear.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Hands the pixels to the display; counted for tests.
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

private:
    int width_ = 0;
    int height_ = 0;
    WrapMode wrapMode_ = WrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::vector<Color> pixels_;
    int applyCount_ = 0;
};

}  // namespace engine
