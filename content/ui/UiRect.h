#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The building block of the game's screen pages: an empty child rectangle of
// `size`, placed by its anchored position within `parent` (the anchors stay
// at the parent's centre).
class UiRect {
public:
    static engine::GameObject* Add(engine::Transform& parent, const char* name, engine::Vector2 position,
                                   engine::Vector2 size);
};

}  // namespace content
