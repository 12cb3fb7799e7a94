#pragma once

namespace engine {
class Scene;
}

namespace content {

// The second world, small: an island with a few trees, reached by switching
// worlds.
class IslandWorld {
public:
    static constexpr const char* kSceneName = "World 2 [Island]";
    static constexpr const char* kScenePath = "Worlds/World 2 [Island]";
    static constexpr const char* kWorldId = "world_2";
    static constexpr const char* kSaveName = "world02";
    static constexpr int kBuildIndex = 3;

    static void Build(engine::Scene& scene);
};

}  // namespace content
