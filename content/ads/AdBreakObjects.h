#pragma once

namespace engine {
class Scene;
}

namespace content {

// The timed ad break: its panel holder, kept across scene loads (built with
// the monetisation objects), and the countdown with its text, which belongs
// to the game scene.
class AdBreakObjects {
public:
    // Over the consent screen and every page of the game, under the loading
    // screen and the full-screen overlay.
    static constexpr int kPanelSortingOrder = 950;

    static void BuildPanel(engine::Scene& scene);
    static void BuildCountdown(engine::Scene& scene);
};

}  // namespace content
