#pragma once

namespace engine {
class Scene;
}

namespace content {

// The analytics and attribution reporters of the first scene, each on an
// object of its own that is kept across scene loads (the analytics event
// handler beside the analytics reporter), with the attribution app key from
// config/analytics.json.
class AnalyticsObjects {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace content
