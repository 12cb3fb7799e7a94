/*
 * Handles the main menu's buttons and sliders. Panel buttons hide the menu while another panel is
 * up and bring it back on closing. Both ways into the game end in OpenLoadingPanel, one at once
 * and one after a delay that follows the ad request. Ads, analytics and music are reached through
 * shared instances, and a missing ad hub, analytics manager or music object makes its step do
 * nothing.
 */
#include "game/flow/Mainmenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/analytics/FirebaseManager.h"
#include "game/flow/BackgroundMusic.h"
#include "game/flow/Loading.h"
#include "game/flow/SceneNames.h"

engine::Ref<Mainmenu> Mainmenu::MM;

namespace {

// The prefix must be lower case and at the very start, so an empty link or one with a leading
// space is refused.
bool IsWebLink(std::string_view link) { return link.starts_with("https://") || link.starts_with("http://"); }

}  // namespace

void Mainmenu::OnWake() {
    MM = this;
    // The name must stay equal to the one ILikeAd passes to Invoke, which finds the operation by
    // it.
    RegisterOperation("SceneLoadDelay", [this] { SceneLoadDelay(); });
}

void Mainmenu::OnFirstFrame() {
    engine::Time::setTimeScale(1);
    SendEvent("mainmenu_start");
    engine::Log::Info("[Mainmenu]: the main menu is up");
}

void Mainmenu::OnDestroy() {
    // Clears MM only while it still points here, so a later menu's registration survives.
    if (MM.get() == this) MM.reset();
}

void Mainmenu::CallAD() {
    AdsManager* hub = AdsManager::instance.get();
    if (hub == nullptr) return;
    RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get();
    // Without remote settings the choice falls to ShowInterstitial, the same as when mainmenuad is
    // off.
    if (remote != nullptr && remote->mainmenuad)
        hub->ShowAdMobInterstitialAd();
    else
        hub->ShowInterstitial();
}

void Mainmenu::OpenLoadingPanel() {
    engine::GameObject* panel = LoadingP.get();
    if (panel == nullptr) return;
    // NextScene must be filled before the activation below, since Loading starts its load from it
    // on its first frame.
    if (Loading* loading = panel->GetComponent<Loading>()) loading->NextScene = SceneNames::kGame;
    panel->SetActive(true);
}

void Mainmenu::nextToPlay() {
    engine::Log::Info("[Mainmenu]: play");
    OpenLoadingPanel();
    Click();
    CallAD();
    SendEvent("play_clicked");
}

void Mainmenu::ILikeAd() {
    CallAD();
    // The delay runs from the request and does not wait for the ad to close.
    Invoke("SceneLoadDelay", kSceneLoadDelay);
}

void Mainmenu::SceneLoadDelay() {
    OpenLoadingPanel();
    Click();
}

void Mainmenu::Exit() {
    // Exit only swaps the two panels; YesExit quits, and NotExit swaps them back.
    SetActive(ExitP, true);
    SetActive(Mainmenup, false);
    Click();
    SendEvent("exit_on");
}

void Mainmenu::YesExit() {
    engine::Application::Quit();
    Click();
}

void Mainmenu::NotExit() {
    SetActive(ExitP, false);
    SetActive(Mainmenup, true);
    Click();
}

void Mainmenu::SettingOn() {
    SetActive(SettingP, true);
    SetActive(Mainmenup, false);
    Click();
    CallAD();
    SendEvent("setting_on");
}

void Mainmenu::SettingOff() {
    SetActive(SettingP, false);
    SetActive(Mainmenup, true);
    Click();
}

void Mainmenu::VolumeChange() {
    BackgroundMusic* music = BackgroundMusic::BGM.get();
    engine::Slider* slider = Sound.get();
    // With either side missing, the current volume stays as it is.
    if (music == nullptr || slider == nullptr) return;
    if (auto* source = music->GetComponent<engine::AudioSource>()) source->setVolume(slider->value());
}

void Mainmenu::MusicChange() {
    BackgroundMusic* music = BackgroundMusic::BGM.get();
    engine::Slider* slider = Music.get();
    if (music == nullptr || slider == nullptr) return;
    // The click has its own source, held in BTN, so this slider leaves the music's volume alone.
    if (engine::AudioSource* click = music->BTN.get()) click->setVolume(slider->value());
}

void Mainmenu::Privacy_Policy() {
    OpenLink("PrivacyPolicy", PrivacyPolicy);
    Click();
}

void Mainmenu::More_Games() {
    OpenLink("MoreGame", MoreGame);
    Click();
}

void Mainmenu::Rate_Us() {
    OpenLink("RateUs", RateUs);
    Click();
}

void Mainmenu::Click() { BackgroundMusic::PlayClick(); }

void Mainmenu::SendEvent(std::string_view name) {
    if (FirebaseManager* analytics = FirebaseManager::instance.get()) analytics->LogEvent(name);
}

void Mainmenu::OpenLink(std::string_view setting, const std::string& link) {
    // A link is a setting: anything but a web address is refused, and the
    // refusal names the setting, never the link.
    if (!IsWebLink(link)) {
        // The caller still plays the click after a refusal, as only the opening is skipped.
        engine::Log::Warning("[Mainmenu]: " + std::string(setting) +
                             " is not an http or https address; nothing is opened");
        return;
    }
    engine::Application::OpenURL(link);
}

void Mainmenu::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) target->SetActive(active);
}

void Mainmenu::Reset() { MM.reset(); }

namespace {

const engine::ResetHook kResetHook{"Mainmenu", &Mainmenu::Reset};

}  // namespace
