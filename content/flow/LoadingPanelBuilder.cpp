/*
 * Builds the loading panel under a given parent and returns it inactive, its bar already handed to
 * the Loading component; the caller places it among its siblings.
 */
#include "content/flow/LoadingPanelBuilder.h"

#include "content/ads/AdsUiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/Loading.h"

namespace content {

engine::GameObject* LoadingPanelBuilder::Build(engine::Transform& parent) {
    engine::GameObject* panel = AdsUiBuilder::Panel("Loading Panel", parent);
    panel->GetComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.12f, 0.1f, 1.0f));
    AdsUiBuilder::Label("Caption", *panel->transform(), {540, 1060}, {600, 100}, "Loading...");
    engine::GameObject* bar = AdsUiBuilder::Rect("Bar", *panel->transform(), {540, 900}, {800, 40});
    auto* fill = bar->AddComponent<engine::Image>();
    // The fill amount counts only for a filled image; 0 shows nothing of the bar and 1 its full
    // width of 800.
    fill->setType(engine::Image::Type::Filled);
    fill->setFillMethod(engine::Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    fill->setRaycastTarget(false);
    panel->AddComponent<Loading>()->LoadingIMG = fill;
    panel->SetActive(false);
    return panel;
}

}  // namespace content
