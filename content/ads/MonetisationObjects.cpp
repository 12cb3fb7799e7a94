#include "content/ads/MonetisationObjects.h"

#include <string>
#include <utility>

#include "content/ads/AdBreakObjects.h"
#include "content/ads/AdsUiBuilder.h"
#include "content/ads/ConsentScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettingsFile.h"
#include "game/ads/BannerAdz.h"
#include "game/ads/LoadInterstitial.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/ads/RewardedLoadingAds.h"
#include "game/ads/RewardedVideoAdz.h"

namespace content {

namespace {

// The screen-side ad components, kept with the hub: the banners show while
// the game runs, and a "Watch ad" button runs the rewarded bar, which asks for
// a rewarded video once it has filled.
void BuildAdComponents(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("Ads Canvas", &scene);
    AdsUiBuilder::Canvas(*root, MonetisationObjects::kAdsCanvasSortingOrder);
    root->AddComponent<BannerAdz>();
    root->AddComponent<RewardedVideoAdz>();

    engine::GameObject* barObject =
        AdsUiBuilder::Rect("Rewarded Loading", *root->transform(), {MonetisationObjects::kWatchAdX, 1700}, {300, 40});
    auto* slider = barObject->AddComponent<engine::Slider>();
    auto* bar = barObject->AddComponent<RewardedLoadingAds>();
    bar->SliderBar = slider;
    bar->loadingTxt = AdsUiBuilder::Label("Loading Text", *barObject->transform(), {150, 20}, {300, 40}, "0");
    barObject->SetActive(false);

    engine::Button* watch =
        AdsUiBuilder::Button("Watch Ad", *root->transform(),
                             {MonetisationObjects::kWatchAdX, MonetisationObjects::kWatchAdY}, {200, 100}, "Watch ad");
    engine::Ref<RewardedLoadingAds> target(bar);
    watch->onClick.Add([target] {
        RewardedLoadingAds* loading = target.get();
        if (loading == nullptr) return;
        loading->gameObject()->SetActive(true);
        loading->setvalue(1);
    });
    engine::Engine::Current().KeepAcrossLoads(root);
}

// The primary network's units by what they show; a stand-in tells formats
// apart by unit only, and the shipped settings leave them all empty.
void NameEmptyUnits(AdsManager& hub) {
    const std::pair<std::string*, const char*> units[] = {
        {&hub.ApplovinBannerId, "stand-in-banner"},
        {&hub.ApplovinBannerId2, "stand-in-banner-2"},
        {&hub.ApplovinMRecId, "stand-in-mrec"},
        {&hub.ApplovinInterstitialId, "stand-in-interstitial"},
        {&hub.ApplovinRewardedinterstitialId, "stand-in-rewarded-interstitial"},
        {&hub.ApplovinRewarded, "stand-in-rewarded"},
        {&hub.ApplovinAppOpen, "stand-in-app-open"},
    };
    for (const auto& [unit, name] : units)
        if (unit->empty()) *unit = name;
}

}  // namespace

void MonetisationObjects::Build(engine::Scene& scene, bool standInUnits) {
    engine::GameObject* holder = engine::GameObject::Create("AdsManager", &scene);
    // The overlay is a child of the kept object, so it goes wherever the hub goes.
    engine::GameObject* overlay = engine::GameObject::Create("AdsLoading", holder->transform());
    overlay->SetActive(false);

    auto* hub = holder->AddComponent<AdsManager>();
    AdsSettingsFile::LoadInto(*hub, AdsSettingsFile::DefaultPath());
    AdsSettingsFile::ApplyEnvironment(*hub);
    if (standInUnits) NameEmptyUnits(*hub);
    hub->AdsLoading = overlay;
    holder->AddComponent<LoadInterstitial>();

    holder->AddComponent<RemoteConfigurationSetting>();

    AdBreakObjects::BuildPanel(scene);
    BuildAdComponents(scene);
    ConsentScreen::Build(scene);
}

}  // namespace content
