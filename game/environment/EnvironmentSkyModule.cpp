/*
 * Fills the one-pixel-wide sky texture on the CPU and hands it to the in-game page. Apply and
 * Blend differ only in the colour they feed to Fill, which sends it through the weather and
 * uploads all rows at once. The weather module is held by reference and must outlive this one.
 */
#include "game/environment/EnvironmentSkyModule.h"

#include "game/core/ui/UIController.h"
#include "game/pages/UIGame.h"

namespace Veltrane {

engine::Ref<UIGame> EnvironmentSkyModule::uiGame;

EnvironmentSkyModule::EnvironmentSkyModule(const EnvironmentWeatherModule& weatherModule)
    : texture(std::make_unique<engine::Texture>("Sky", 1, kHeight)),
      pixels(kHeight, engine::Color::white()),
      weatherModule(weatherModule) {
    texture->setWrapMode(engine::Texture::WrapMode::Clamp);
    uiGame = UIController::GetPage<UIGame>();
    if (uiGame) uiGame->SetBackgroundTexture(texture.get());
}

template <class ColorAt>
void EnvironmentSkyModule::Fill(ColorAt colorAt) {
    for (int i = 0; i < kHeight; ++i) {
        // Dividing by kHeight - 1 makes u reach both ends: row 0 gives 1, row 99 gives 0.
        const float u = 1.0f - static_cast<float>(i) / static_cast<float>(kHeight - 1);
        pixels[i] = weatherModule.GetSkyColor(colorAt(u), u);
    }
    texture->SetPixels(pixels);
    texture->Apply();
}

void EnvironmentSkyModule::Apply(const engine::Gradient& gradient) {
    Fill([&gradient](float u) { return gradient.Evaluate(u); });
}

void EnvironmentSkyModule::Blend(const engine::Gradient& from, const engine::Gradient& to, float p) {
    Fill([&](float u) { return engine::Color::Lerp(from.Evaluate(u), to.Evaluate(u), p); });
}

}  // namespace Veltrane
