/*
 * Runs the consent question and the timed splash behind it. The first frame reads the stored
 * answer: a non-zero value goes straight to the splash, while zero leaves the screen waiting for a
 * button. Okbutton stores the answer and joins the same path through StartWait, whose routine asks
 * for the app-open ad and then loads the next scene.
 */
#include "game/ads/AdsConsentFirstController.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdsManager.h"

namespace {

constexpr const char* kLogPrefix = "AdsConsentFirstController: ";

// Tests only the start of the text and is case-sensitive; an empty link fails as well.
bool IsWebLink(std::string_view link) { return link.starts_with("https://") || link.starts_with("http://"); }

// The answer is written through at once: it must hold at the next launch
// however this one ends.
void StoreConsent(int value) {
    engine::Preferences::SetInt(AdsConsentFirstController::kConsentKey, value);
    engine::Preferences::Save();
}

}  // namespace

void AdsConsentFirstController::OnFirstFrame() {
    if (engine::Preferences::GetInt(kConsentKey, 0) != 0) {
        SetActive(consentad_untickpanel, false);
        SetActive(UserSplash, true);
        engine::Log::Info(std::string(kLogPrefix) + "consent is stored; showing the splash");
        StartWait();
    } else {
        Consent1Load();
        engine::Log::Info(std::string(kLogPrefix) + "asking for consent to advertising");
    }
    // Both delays in WaitForMainMenu run in game time, so a time scale left at zero would hold the
    // splash.
    engine::Time::setTimeScale(1);
    // StartWait may already have run above; the lookup is still in time, because the routine reads
    // mediation only after kAppOpenDelay.
    mediation = engine().FindObjectOfType<AdsManager>();
}

void AdsConsentFirstController::Consent1Load() { SetActive(UserSplash, false); }

void AdsConsentFirstController::On_tickbutton() {
    SetActive(consenttad_tickpanel, true);
    SetActive(consentad_untickpanel, false);
}

void AdsConsentFirstController::On_Untickbutton() {
    SetActive(consentad_untickpanel, true);
    SetActive(consenttad_tickpanel, false);
}

void AdsConsentFirstController::Okbutton() {
    SetActive(UserSplash, true);
    SetActive(consentad_untickpanel, false);
    SetActive(consenttad_tickpanel, false);
    StoreConsent(1);
    engine::Log::Info(std::string(kLogPrefix) + "consent given; showing the splash");
    StartWait();
}

// Only the stored value changes: the panels stay as they are, a wait already started goes on, and
// the question returns when this screen next starts.
void AdsConsentFirstController::On_withdraw() { StoreConsent(0); }

void AdsConsentFirstController::On_consentokMainbutton() { StoreConsent(1); }

void AdsConsentFirstController::PrivacyOpen() { OpenLink("PrivacyLink", PrivacyLink); }

void AdsConsentFirstController::MoreApps() {
    if (engine::Application::internetReachability() == engine::InternetReachability::NotReachable) return;
    OpenLink("MoreAppsLink", MoreAppsLink);
}

void AdsConsentFirstController::OpenLink(std::string_view setting, const std::string& link) {
    // A link is a setting: anything but a web address is refused, and the
    // refusal names the setting, never the link.
    if (!IsWebLink(link)) {
        engine::Log::Warning(std::string(kLogPrefix) + std::string(setting) +
                             " is not an http or https address; nothing is opened");
        return;
    }
    engine::Application::OpenURL(link);
}

void AdsConsentFirstController::StartWait() {
    // The flag is never lowered again, so one component starts the scene change at most once.
    if (waitStarted_) return;
    waitStarted_ = true;
    StartRoutine(WaitForMainMenu());
}

engine::Routine AdsConsentFirstController::WaitForMainMenu() {
    co_await engine::Wait::Seconds(kAppOpenDelay);
    // A missing hub costs only the ad; the scene change goes on.
    if (AdsManager* hub = mediation.get()) hub->ShowAppOpen();
    co_await engine::Wait::Seconds(kSceneDelay);
    engine::Log::Info(std::string(kLogPrefix) + "loading the next scene");
    engine().LoadScene(kNextBuildIndex);
    // A screen kept so that it outlives the scene it started in ends with
    // the scene it led to, as it would have ended with its own.
    if (gameObject()->scene() == engine().persistentScene()) engine::Object::Destroy(gameObject());
}

engine::Routine AdsConsentFirstController::loadConsent1_Image() {
    co_await engine::Wait::Seconds(0.1f);
    if (engine::Preferences::GetInt(kConsentKey, 0) == 0) SetActive(consentad_untickpanel, true);
}

void AdsConsentFirstController::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) target->SetActive(active);
}
