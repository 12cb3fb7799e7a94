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
    static void BuildPanel(engine::Scene& scene);
    static void BuildCountdown(engine::Scene& scene);
};

}  // namespace content
