/*
 * Creates the named child under its parent, then sets position and size through its RectTransform;
 * anchors and pivot are not touched here.
 */
#include "content/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content {

engine::GameObject* UiRect::Add(engine::Transform& parent, const char* name, engine::Vector2 position,
                                engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* rect = engine::RectTransform::Of(*object);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    return object;
}

}  // namespace content
