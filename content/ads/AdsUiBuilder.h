#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace content {

// The small screens of the monetisation objects, placed in screen pixels
// (the reference screen is 1080 × 1920). Only buttons and modal panels take
// the pointer, so any other screen that lies over the game blocks nothing.
class AdsUiBuilder {
public:
    static engine::Canvas* Canvas(engine::GameObject& object, int sortingOrder);
    // A rectangle centred at `centre`, `size` large, with nothing on it.
    static engine::GameObject* Rect(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                                    engine::Vector2 size);
    // A full-size panel that draws a backdrop. A modal one catches every tap
    // that misses its own buttons; any other takes no pointer.
    static engine::GameObject* Panel(const std::string& name, engine::Transform& parent, bool modal = false);
    static engine::Text* Label(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                               engine::Vector2 size, const std::string& text);
    static engine::Button* Button(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                                  engine::Vector2 size, const std::string& text);
};

}  // namespace content
