/*
 * Builds the two screens of the ad break, each as a root object with its own canvas and the
 * component that drives it. The panel starts hidden and its buttons call the holder on the root;
 * the countdown only gives its timer a text to write to. The holder and the timer get their parts
 * through public fields set here.
 */
#include "content/ads/AdBreakObjects.h"

#include "content/ads/AdsUiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdLoadingManager.h"
#include "game/ads/ShowMediumRectangle.h"
#include "game/ads/TimerAd.h"

namespace content {

namespace {

constexpr int kCountdownSortingOrder = 10;

// The handler is a pointer to a member function, so one helper serves all three buttons. The click
// keeps a Ref and checks it at each press, so a press after the holder is gone does nothing.
void Bind(engine::Button& button, AdLoadingManager& holder, void (AdLoadingManager::*handler)()) {
    engine::Ref<AdLoadingManager> target(&holder);
    button.onClick.Add([target, handler] {
        if (AdLoadingManager* h = target.get()) (h->*handler)();
    });
}

}  // namespace

void AdBreakObjects::BuildPanel(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("AdLoadingManager", &scene);
    AdsUiBuilder::Canvas(*root, kPanelSortingOrder);
    auto* holder = root->AddComponent<AdLoadingManager>();

    // Modal: while the break holds the game frozen, nothing below it may be
    // pressed (a button there could set the game running behind the panel).
    engine::GameObject* panel = AdsUiBuilder::Panel("ADLoadingCanvas", *root->transform(), true);
    engine::Transform& at = *panel->transform();
    AdsUiBuilder::Label("Message", at, {540, 1300}, {900, 160}, "Time for a short break. Watch an ad?");
    // The three buttons are 120 high and sit 160 apart, which leaves gaps of 40 pixels.
    Bind(*AdsUiBuilder::Button("I Like Ads", at, {540, 1100}, {500, 120}, "Watch an ad"), *holder,
         &AdLoadingManager::ILikeAD);
    Bind(*AdsUiBuilder::Button("Call Interstitial", at, {540, 940}, {500, 120}, "Watch and wait"), *holder,
         &AdLoadingManager::CallInterstitial);
    Bind(*AdsUiBuilder::Button("Close", at, {540, 780}, {500, 120}, "No, thanks"), *holder,
         &AdLoadingManager::OffPanel);
    // The medium rectangle shows while the panel is open.
    panel->AddComponent<ShowMediumRectangle>()->IsShowMedium = true;
    // Only the panel is switched off; the root with the holder stays active and keeps the pointer
    // needed to show it.
    panel->SetActive(false);
    holder->ADLoadingCanvas = panel;
}

void AdBreakObjects::BuildCountdown(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("Ad Timer", &scene);
    AdsUiBuilder::Canvas(*root, kCountdownSortingOrder);
    auto* timer = root->AddComponent<TimerAd>();
    timer->TimeShown = AdsUiBuilder::Label("Time Shown", *root->transform(), {900, 1880}, {320, 60}, "");
}

}  // namespace content
