/*
 * Passes ad impressions, ad clicks and panel events to the attribution service, and decides when
 * and in which GDPR mode that service starts. Waking claims the shared instance and installs it as
 * the ads' attribution reporter; the first frame pre-initialises the service and looks for a
 * consent answer. An answer already known, a later consent event or the timeout all end in
 * InitializeIn, where the first to arrive wins. The tracking methods each build a record or event
 * inside SafeReport::Run and do not check whether initialisation has happened.
 */
#include "game/analytics/SolarEngineMMP.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/ads/AdReporters.h"
#include "game/analytics/SafeReport.h"
#include "game/core/utils/PersistentInstance.h"
#include "services/attribution/IAttributionService.h"
#include "services/core/ServiceError.h"
#include "services/core/Services.h"
#include "services/mobileads/IMobileAdsNetwork.h"

using services::ConsentGeography;

engine::Ref<SolarEngineMMP> SolarEngineMMP::instance;

namespace {

constexpr const char* kMaxMediation = "Max";
constexpr const char* kAdmobMediation = "AdMob";
constexpr const char* kUsd = "USD";
// Turns the revenue of one impression into revenue per thousand: 0.002 becomes an eCPM of 2.0.
constexpr double kMillesPerUnit = 1000.0;
// Micros are millionths of a currency unit, so dividing by a million and multiplying by a thousand
// impressions comes down to one division by 1000: 2500 micros is 0.0025 a view, an eCPM of 2.5.
constexpr float kMicrosPerMille = 1000.0f;

struct LabelType {
    std::string_view label;
    int type;
};

// Labels are compared whole, so the order of rows does not matter, and two labels may share a
// type, as both interstitial kinds do. The array size has to grow with a new row.
constexpr std::array<LabelType, 6> kAdTypes{{
    {"BannerAd", 5},
    {"MRecBannerAd", 10},
    {"InterstitialAd", 3},
    {"RewardedInterstitialAd", 3},
    {"RewardedAd", 1},
    {"AppOpen", 2},
}};

// The length test lets the loop index both views with one counter. The casts matter because
// tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Throws before the record is sent, so an impression or click without its adapter goes unreported.
// The result refers into the caller's optional and must not outlive it.
const services::AdapterResponseInfo& RequireAdapter(const std::optional<services::AdapterResponseInfo>& adapterInfo) {
    if (!adapterInfo) throw services::ServiceError("the ad came without its adapter's response");
    return *adapterInfo;
}

}  // namespace

void SolarEngineMMP::OnWake() {
    // A component that is refused the claim leaves the installed reporter as it is, and the flag
    // keeps its first frame from starting the service a second time.
    if (!Veltrane::PersistentInstance::Claim(instance, *this)) {
        destroyedOnWake_ = true;
        return;
    }
    AdReporters::attribution = this;
}

void SolarEngineMMP::OnFirstFrame() {
    if (destroyedOnWake_) return;
    InitializeSolarEngine();
}

services::IAttributionService& SolarEngineMMP::Service() {
    // Fetched on first use, so a report that comes before the first frame also finds the service.
    if (!service_) service_ = services::Services::Attribution();
    return *service_;
}

void SolarEngineMMP::OnDestroy() { StopWaitingForConsent(); }

// The consent update answers through the main-thread queue a few seconds in;
// the attribution service is not initialised until it is known where the
// user is, since that sets the service's GDPR mode for the whole session.
void SolarEngineMMP::InitializeSolarEngine() {
    Service().PreInitialize(AppKey);
    consentNetwork_ = services::Services::MobileAds();
    services::IConsentMessaging& consent = consentNetwork_->Consent();
    // With the answer already there, neither the subscription nor the timer is set up.
    if (const std::optional<ConsentGeography> answered = consent.AnsweredGeography()) return InitializeIn(*answered);
    consentSubscription_ =
        consent.consentInfoUpdated.Add(this, [this](ConsentGeography geography) { InitializeIn(geography); });
    StartRoutine(InitializeWithoutConsentAnswer());
}

engine::Routine SolarEngineMMP::InitializeWithoutConsentAnswer() {
    co_await engine::Wait::RealSeconds(kConsentWaitSeconds);
    // The timer is not cancelled when an answer arrives, so it checks here on waking and ends
    // without the warning.
    if (initialized_) co_return;
    engine::Log::Warning("SEHandler: the consent update has not answered; the user counts as inside the GDPR area");
    InitializeIn(ConsentGeography::Unknown);
}

// Runs both after the mode is decided and on destruction. The null test covers a component that
// never reached its first frame's setup.
void SolarEngineMMP::StopWaitingForConsent() {
    if (consentNetwork_) consentNetwork_->Consent().consentInfoUpdated.Remove(consentSubscription_);
    consentSubscription_ = {};
}

void SolarEngineMMP::InitializeIn(ConsentGeography geography) {
    // Only the first call counts. If the timer fires at 10 seconds and the answer Other comes at
    // 12, the session stays in GDPR mode.
    if (initialized_) return;
    initialized_ = true;
    StopWaitingForConsent();
    services::IAttributionService& attribution = Service();
    services::AttributionConfig config;
    config.logEnabled = true;
    config.onInitCompleted = [self = engine::Ref<SolarEngineMMP>(this)](int code) {
        // The service may answer after the component is gone, hence the test before the call.
        if (self) self->onInitCallback(code);
    };
    // Only an answer that places the user outside the area lets the service
    // run without the GDPR mode.
    if (geography != ConsentGeography::Other) {
        config.debugMode = true;
        config.gdprArea = true;
        attribution.Initialize(AppKey, std::move(config));
        attribution.SetGdprArea(true);
        engine::Log::Error("This is an EU User ---- Show Consent Form");
        return;
    }
    attribution.Initialize(AppKey, std::move(config));
    engine::Log::Error("This is not an EU User  ---- Hide Consent Form");
}

void SolarEngineMMP::onInitCallback(int code) {
    engine::Log::Info("SEHandler: onInitCallback code: " + std::to_string(code));
    engine::Log::Error(code == 0 ? "SEHandler: Initialization success" : "SEHandler: Initialization failed");
}

int SolarEngineMMP::GetAdTypeFromFormat(std::optional<std::string_view> adFormat) {
    if (!adFormat || adFormat->empty()) return 0;
    // "rewardedad" gives 1, while "Rewarded" matches no row and falls through to 0.
    for (const LabelType& entry : kAdTypes)
        if (EqualsIgnoringCase(*adFormat, entry.label)) return entry.type;
    return 0;
}

void SolarEngineMMP::TrackMaxAdImpression(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                          std::string_view adtype) {
    // The record is built inside the callable, so an exception while filling it is handled like
    // one from sending. Capturing by reference works because Run calls it before returning.
    SafeReport::Run(engine::LogLevel::Error, "Solar Engine MMP: Error converting Max Ad Impression : ", [&] {
        services::AdImpressionRecord record;
        record.ad_platform = adInfo.networkName;
        record.mediation_platform = kMaxMediation;
        record.ad_id = adUnitId;
        record.ad_type = GetAdTypeFromFormat(adtype);
        record.ad_ecpm = adInfo.revenue * kMillesPerUnit;
        record.currency_type = kUsd;
        record.is_rendered = true;
        Service().TrackAdImpression(record);
    });
}

void SolarEngineMMP::TrackAdmobImpression(const services::AdValue& adValue,
                                          const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                          std::string_view adUnitId, std::string_view adtype) {
    SafeReport::Run(engine::LogLevel::Error, "Solar Engine MMP: Error converting Amob Ad Impression : ", [&] {
        services::AdImpressionRecord record;
        // Evaluated first, so a missing adapter response ends the report here.
        record.ad_platform = RequireAdapter(adapterInfo).adSourceName;
        record.mediation_platform = kAdmobMediation;
        record.ad_id = adUnitId;
        record.ad_type = GetAdTypeFromFormat(adtype);
        // In single precision, as the network's own figures are.
        record.ad_ecpm = static_cast<double>(static_cast<float>(adValue.valueMicros) / kMicrosPerMille);
        record.currency_type = adValue.currencyCode;
        record.is_rendered = false;
        Service().TrackAdImpression(record);
    });
}

void SolarEngineMMP::TrackMaxAdClick(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                     std::string_view adtype) {
    SafeReport::Run(engine::LogLevel::Error, "Solar Engine MMP: Error converting Max Ad Click : ", [&] {
        services::AdClickRecord record;
        record.ad_platform = adInfo.networkName;
        record.ad_type = GetAdTypeFromFormat(adtype);
        record.ad_id = adUnitId;
        record.mediation_platform = kMaxMediation;
        Service().TrackAdClick(record);
    });
}

void SolarEngineMMP::TrackAdmobClick(const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                     std::string_view adUnitId, std::string_view adtype) {
    SafeReport::Run(engine::LogLevel::Error, "Solar Engine MMP: Error converting Admob Ad Click: ", [&] {
        services::AdClickRecord record;
        record.ad_platform = RequireAdapter(adapterInfo).adSourceName;
        record.ad_type = GetAdTypeFromFormat(adtype);
        record.ad_id = adUnitId;
        record.mediation_platform = kAdmobMediation;
        Service().TrackAdClick(record);
    });
}

void SolarEngineMMP::OnPanelOpened(std::string_view panelName) { TrackPanel(panelName, "opened"); }

void SolarEngineMMP::OnPanelClosed(std::string_view panelName) { TrackPanel(panelName, "closed"); }

void SolarEngineMMP::TrackPanel(std::string_view panelName, const char* action) {
    SafeReport::Run(engine::LogLevel::Error, "Solar Engine MMP: Error tracking panel interaction : ", [&] {
        // The panel name is copied into a string of its own, since a view need not be
        // null-terminated.
        Service().TrackCustomEvent("panel_interaction", {{"panel_name", std::string(panelName)}, {"action", action}});
    });
}

// Empties the static reference, so that the next claim does not meet an instance left from before.
void SolarEngineMMP::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"SolarEngineMMP", &SolarEngineMMP::Reset};

}  // namespace
