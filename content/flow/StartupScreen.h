#pragma once

namespace engine {
class Scene;
}

namespace content {

// The timed start-up screen the consent screen leads to: a title for 6.5 s,
// then the main menu.
class StartupScreen {
public:
    static constexpr const char* kName = "Startup";
    static constexpr int kBuildIndex = 1;
    static void Build(engine::Scene& scene);
};

}  // namespace content
