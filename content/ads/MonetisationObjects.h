#pragma once

namespace engine {
class Scene;
}

namespace content {

// The long-lived monetisation objects of the first scene: the ad hub with the
// remote-configuration holder on its kept object (so the remote switches
// outlive the first scene), and the hub's loading overlay.
class MonetisationObjects {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace content
