/*
 * Assembles the message canvas on the root it is given: a window holding a bubble image and a
 * text, then the component that receives references to them. That component sits on the root, so
 * switching the window off at the end does not switch the component off with it.
 */
#include "content/boot/FloatingMessageCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/FloatingMessage.h"

namespace content {

void FloatingMessageCanvas::Build(engine::GameObject& root) {
    // Over the pages, under the loading screen.
    root.AddComponent<engine::Canvas>()->setSortingOrder(900);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    root.AddComponent<engine::GraphicRaycaster>();

    engine::GameObject* window = engine::GameObject::Create("Message Window", root.transform());
    engine::RectTransform::Of(*window)->setAnchoredPosition({0.0f, 400.0f});
    auto* group = window->AddComponent<engine::CanvasGroup>();

    engine::GameObject* panel = engine::GameObject::Create("Bubble", window->transform());
    auto* bubble = panel->AddComponent<engine::Image>();
    bubble->setColor(engine::Color(0.1f, 0.1f, 0.1f, 0.8f));

    // Made after the bubble, because later siblings draw on top; in the other order the panel
    // would cover the words.
    engine::GameObject* textObject = engine::GameObject::Create("Message", window->transform());
    auto* text = textObject->AddComponent<engine::Text>();
    text->setFontSize(48);

    auto* message = root.AddComponent<Veltrane::FloatingMessage>();
    message->windowRectTransform = engine::RectTransform::Of(*window);
    // The group covers the whole window, so one alpha value can fade bubble and text together.
    message->windowCanvasGroup = group;
    message->floatingText = text;
    message->panelImage = bubble;
    window->SetActive(false);
}

}  // namespace content
