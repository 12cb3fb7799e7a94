#pragma once

namespace engine {
class Scene;
}

namespace content {

// The scene the program starts in.
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    static void Build(engine::Scene& scene);
};

}  // namespace content
