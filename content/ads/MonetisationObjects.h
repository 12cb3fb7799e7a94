#pragma once

namespace engine {
class Scene;
}

namespace content {

// The long-lived monetisation objects of the first scene: the ad hub with the
// remote-configuration holder on its kept object (so the remote switches
// outlive the first scene) and the hub's loading overlay; the ad break's
// panel; the screen-side ad components; and the consent screen.
class MonetisationObjects {
public:
    // Where the rewarded "Watch ad" button sits, in screen pixels.
    static constexpr float kWatchAdX = 130.0f;
    static constexpr float kWatchAdY = 1820.0f;
    // The kept canvas of that button and the banners' component: over the
    // game's heads-up page and its panels, under the screens that stop play.
    static constexpr int kAdsCanvasSortingOrder = 800;

    // With `standInUnits`, every ad unit the settings leave empty gets a name
    // of its own, for stand-in networks that fill whatever is asked.
    static void Build(engine::Scene& scene, bool standInUnits = false);
};

}  // namespace content
