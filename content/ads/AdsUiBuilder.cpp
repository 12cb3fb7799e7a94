/*
 * Puts together canvases, panels, labels and buttons from engine components, all from code. Label
 * and Button both start from Rect, which fixes the pixel placement, and Button adds a Label as its
 * caption. What takes the pointer is decided by each graphic's raycast target flag.
 */
#include "content/ads/AdsUiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

engine::Canvas* AdsUiBuilder::Canvas(engine::GameObject& object, int sortingOrder) {
    engine::RectTransform::Of(object);
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->setSortingOrder(sortingOrder);
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::GameObject* AdsUiBuilder::Rect(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                                       engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* rect = engine::RectTransform::Of(*object);
    // Both anchors sit on the parent's lower left corner, so the position counts in pixels from
    // there and the size delta is the size itself. With the anchors apart, the size delta would be
    // added to the distance between them.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({0, 0});
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(centre);
    return object;
}

engine::GameObject* AdsUiBuilder::Panel(const std::string& name, engine::Transform& parent, bool modal) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(*object)->StretchToParent();
    auto* backdrop = object->AddComponent<engine::Image>();
    backdrop->setColor(engine::Color(0.05f, 0.05f, 0.08f, 0.85f));
    backdrop->setRaycastTarget(modal);
    return object;
}

engine::Text* AdsUiBuilder::Label(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                                  engine::Vector2 size, const std::string& text) {
    auto* label = Rect(name, parent, centre, size)->AddComponent<engine::Text>();
    label->setText(text);
    label->setFontSize(40);
    // Without this a caption would itself be hit by the pointer, in front of the image of its
    // button.
    label->setRaycastTarget(false);
    return label;
}

engine::Button* AdsUiBuilder::Button(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                                     engine::Vector2 size, const std::string& text) {
    engine::GameObject* object = Rect(name, parent, centre, size);
    object->AddComponent<engine::Image>()->setColor(engine::Color(0.9f, 0.9f, 0.9f, 1.0f));
    auto* button = object->AddComponent<engine::Button>();
    // The caption is placed from the button's own corner, not the screen's, so its centre is half
    // the size: {250, 60} for a button of {500, 120}.
    Label("Text", *object->transform(), size * 0.5f, size, text);
    return button;
}

}  // namespace content
