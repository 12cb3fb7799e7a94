/*
 * Draws the ad buttons and handles their clicks in the same pass, as immediate-mode interfaces do.
 * OnGUI opens pass, area, scroll view and columns and closes them in reverse order, which must
 * stay balanced. CreateButton runs a button's action on the spot, so the actions can use the hub's
 * instance without checking it.
 */
#include "game/ads/DemoUi.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "game/ads/AdsManager.h"

using engine::ImmediateGui;

void DemoUi::Rewarded() { engine::Log::Error("Get Reward 11111111111111111111 "); }

void DemoUi::OnGUI() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    ImmediateGui::BeginPass();
    ImmediateGui::BeginArea(engine::Rect(kAreaInset, kAreaInset, width - 2 * kAreaInset, height));
    // The returned position is kept for the next frame; otherwise the scrolling would be lost.
    scrollPosition = ImmediateGui::BeginScrollView(scrollPosition, width, height);
    ImmediateGui::Style& style = ImmediateGui::ButtonStyle();
    style.fontSize = 25;
    style.bold = true;
    style.textColor = engine::Color(0, 0, 0, 1);

    // The reward may be called long after this pass, so it holds a reference that is checked on
    // use instead of a bare `this`.
    engine::Ref<DemoUi> self(this);
    auto reward = [self] {
        if (DemoUi* panel = self.get()) panel->Rewarded();
    };
    ImmediateGui::BeginHorizontal();
    ImmediateGui::BeginVertical();
    CreateButton("Show Banner", [] { AdsManager::instance->ShowSmallBanner(); });
    CreateButton("Show MediumBanner", [] { AdsManager::instance->ShowMediumBanner(); });
    CreateButton("Show Interstitial", [] { AdsManager::instance->ShowInterstitial(); });
    ImmediateGui::EndVertical();
    ImmediateGui::BeginVertical();
    CreateButton("Show Reward Interstitial", [reward] { AdsManager::instance->ShowRewardedInterstitial(reward); });
    CreateButton("Show Rewarded", [reward] { AdsManager::instance->ShowRewardedVideo(reward); });
    CreateButton("Show OpenApp", [] { AdsManager::instance->ShowAppOpen(); });
    ImmediateGui::EndVertical();
    ImmediateGui::EndHorizontal();

    ImmediateGui::EndScrollView();
    ImmediateGui::EndArea();
    ImmediateGui::EndPass();
}

void DemoUi::CreateButton(std::string_view label, const std::function<void()>& action) {
    // Button comes first in the condition so that it is drawn even when there is no hub.
    if (ImmediateGui::Button(label, kButtonWidth, kButtonHeight) && AdsManager::instance) action();
    ImmediateGui::Space(kButtonGap);
}
