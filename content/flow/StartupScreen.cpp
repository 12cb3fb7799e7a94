/*
 * Builds the title screen: an event system and a canvas with a coloured backdrop and two labels,
 * made after the backdrop so that they draw over it. The InitialLoading component goes on the
 * canvas root.
 */
#include "content/flow/StartupScreen.h"

#include "content/ads/AdsUiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/flow/InitialLoading.h"

namespace content {

void StartupScreen::Build(engine::Scene& scene) {
    engine::GameObject::Create("EventSystem", &scene)->AddComponent<engine::EventSystem>();
    engine::GameObject* root = engine::GameObject::Create("Startup Canvas", &scene);
    AdsUiBuilder::Canvas(*root, 100);
    engine::GameObject* backdrop = AdsUiBuilder::Panel("Backdrop", *root->transform());
    backdrop->GetComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.12f, 0.1f, 1.0f));
    AdsUiBuilder::Label("Title", *root->transform(), {540, 1060}, {900, 200}, "Veltrane");
    AdsUiBuilder::Label("Subtitle", *root->transform(), {540, 860}, {900, 100}, "Survive. Gather. Build.");
    // No field is set here, so the component runs on its own defaults.
    root->AddComponent<InitialLoading>();
}

}  // namespace content
