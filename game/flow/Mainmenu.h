#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

// The main menu: play (through the loading panel into the game scene),
// settings with the two volume sliders, exit with its confirmation, and the
// three link buttons. The sliders keep their historical names: `Sound` sets
// the music's volume and `Music` the click's; the scene is wired that way.
class Mainmenu : public engine::Component {
public:
    static engine::Ref<Mainmenu> MM;

    static constexpr float kSceneLoadDelay = 1.0f;  // game time, after the ad of ILikeAd

    // Set on the component.
    engine::Ref<engine::GameObject> Mainmenup;
    engine::Ref<engine::GameObject> ExitP;
    engine::Ref<engine::GameObject> LoadingP;
    engine::Ref<engine::GameObject> SettingP;
    // Settings: opened only when they are http or https addresses.
    std::string PrivacyPolicy;
    std::string RateUs;
    std::string MoreGame;
    engine::Ref<engine::Slider> Sound;
    engine::Ref<engine::Slider> Music;

    // ---- Button targets ----
    void nextToPlay();
    void ILikeAd();
    void Exit();
    void YesExit();
    void NotExit();
    void SettingOn();
    void SettingOff();
    void VolumeChange();
    void MusicChange();
    void Privacy_Policy();
    void More_Games();
    void Rate_Us();

    void CallAD();
    void SceneLoadDelay();

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OpenLoadingPanel();
    static void Click();
    static void SendEvent(std::string_view name);
    static void OpenLink(std::string_view setting, const std::string& link);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};
