#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first world: a forest clearing with trees and rocks to gather, a pond
// with a shore, a camp-fire site, building plots and locked ground tiles
// around it. Each module adds its objects to the level description in the
// .cpp.
class DemoWorld {
public:
    static constexpr const char* kSceneName = "World 1 [Full Demo]";
    static constexpr const char* kScenePath = "Worlds/World 1 [Full Demo]";
    static constexpr const char* kWorldId = "world_1";
    static constexpr const char* kSaveName = "world01";
    static constexpr int kBuildIndex = 2;

    static void Build(engine::Scene& scene);
};

}  // namespace content
