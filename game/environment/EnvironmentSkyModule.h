#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/Texture.h"
#include "game/environment/EnvironmentWeatherModule.h"

namespace Veltrane {

class UIGame;

// The sky behind the in-game page: a 1 x 100 texture filled from the part of
// the day's gradient (row 0 its top, row 99 its bottom) and passed through
// the weather.
class EnvironmentSkyModule {
public:
    static constexpr int kHeight = 100;

    static engine::Ref<UIGame> uiGame;

    explicit EnvironmentSkyModule(const EnvironmentWeatherModule& weatherModule);

    void Apply(const engine::Gradient& gradient);
    void Blend(const engine::Gradient& from, const engine::Gradient& to, float p);

    engine::Texture& Texture() const { return *texture; }
    const std::vector<engine::Color>& Pixels() const { return pixels; }

private:
    template <class ColorAt>
    void Fill(ColorAt colorAt);

    std::unique_ptr<engine::Texture> texture;
    std::vector<engine::Color> pixels;
    const EnvironmentWeatherModule& weatherModule;
};

}  // namespace Veltrane
