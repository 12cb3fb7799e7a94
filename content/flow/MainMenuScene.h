#pragma once

namespace engine {
class Scene;
}

namespace content {

// The main menu: play, play after an ad, the level select, settings with the
// two volume sliders, exit, the three links, the music button, the
// no-internet notice and the loading panel into the game. Its music object
// comes with the first menu and plays on across every later scene.
class MainMenuScene {
public:
    static constexpr const char* kName = "MainMenu";
    static constexpr int kBuildIndex = 4;
    // Where the main panel's buttons sit on the 1080 x 1920 screen.
    static constexpr float kButtonsX = 540.0f;
    static constexpr float kPlayY = 1060.0f;
    static constexpr float kSettingsY = 580.0f;
    // The links the link buttons open.
    static constexpr const char* kPrivacyPolicyLink = "https://veltrane.example/privacy";
    static constexpr const char* kRateUsLink = "https://veltrane.example/rate";
    static constexpr const char* kMoreGamesLink = "https://veltrane.example/games";
    static void Build(engine::Scene& scene);
};

}  // namespace content
