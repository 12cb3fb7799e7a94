#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AdsManager;

// The consent screen that opens the game: on the first launch (and after a
// withdrawal) it waits for the player's OK and stores it in "ConsentAd";
// with consent stored it goes straight to the splash. Either way the splash
// then waits 9 s of game time, asks the ad hub for an app-open ad, and 0.1 s
// later loads the scene with build index 1 in place of the current scenes.
class AdsConsentFirstController : public engine::Component {
public:
    static constexpr const char* kConsentKey = "ConsentAd";
    static constexpr float kAppOpenDelay = 9.0f;  // game time
    static constexpr float kSceneDelay = 0.1f;  // game time
    static constexpr int kNextBuildIndex = 1;

    // ---- Set on the component ----
    engine::Ref<engine::GameObject> consentad_untickpanel;
    engine::Ref<engine::GameObject> consenttad_tickpanel;
    engine::Ref<engine::GameObject> UserSplash;
    // Settings: opened only when they are http or https addresses.
    std::string PrivacyLink;
    std::string MoreAppsLink;

    // The ad hub, found before the first frame (none when there is none).
    engine::Ref<AdsManager> mediation;

    // ---- Button handlers ----
    void On_tickbutton();
    void On_Untickbutton();
    void Okbutton();
    void On_withdraw();
    void On_consentokMainbutton();
    void PrivacyOpen();
    void MoreApps();

    void Consent1Load();
    // Shows the not-ticked panel 0.1 s later while no consent is stored;
    // nothing starts it.
    engine::Routine loadConsent1_Image();

    // Whether the wait for the next scene has started.
    bool waiting() const { return waitStarted_; }

protected:
    void OnFirstFrame() override;

private:
    // Starts the wait once: a second OK, or an OK after a stored consent
    // started it, changes nothing.
    void StartWait();
    engine::Routine WaitForMainMenu();
    static void OpenLink(std::string_view setting, const std::string& link);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

    bool waitStarted_ = false;
};
