#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The loading panel of the menu and of the game: a backdrop over the whole
// screen, its bar (empty at first) and a caption, inactive until a button
// opens it with the scene to load.
class LoadingPanelBuilder {
public:
    static engine::GameObject* Build(engine::Transform& parent);
};

}  // namespace content
