#include "game/ads/RemoteConfigurationSetting.h"

#include <optional>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/text/QuotedText.h"
#include "services/core/Services.h"
#include "services/remoteconfig/IRemoteConfigService.h"

engine::Ref<RemoteConfigurationSetting> RemoteConfigurationSetting::instance;

namespace {

// The value is outside text: escaped, and cut to a line's worth.
constexpr std::size_t kMaxLoggedValueBytes = 200;

const char* OriginLine(services::ConfigOrigin origin) {
    switch (origin) {
    case services::ConfigOrigin::Remote:
        return "Using remote configuration values.";
    case services::ConfigOrigin::Cached:
        return "Using cached configuration values.";
    case services::ConfigOrigin::Default:
        break;
    }
    return "Using default configuration values.";
}

}  // namespace

void RemoteConfigurationSetting::OnWake() {
    if (!instance) instance = this;
}

void RemoteConfigurationSetting::OnFirstFrame() {
    service_ = services::Services::RemoteConfig();
    StartRoutine(FetchOnStart());
}

void RemoteConfigurationSetting::OnDestroy() {
    // A fetch that completes after this holder is gone must not reach it.
    if (service_) service_->fetchCompleted.Remove(fetchSubscription_);
    fetchSubscription_ = {};
}

engine::Routine RemoteConfigurationSetting::FetchOnStart() {
    co_await InitializeRemoteConfigAsync();
    SubscribeAndFetch();
}

void RemoteConfigurationSetting::SubscribeAndFetch() {
    fetchSubscription_ = service_->fetchCompleted.Add(
        this, [this](const services::ConfigResponse& response) { OnRemoteConfigFetched(response); });
    // An error raised here ends the start routine and is logged by the engine;
    // the holder keeps the values it has.
    service_->FetchConfigs(UserAttributes{}, AppAttributes{});
}

engine::Routine RemoteConfigurationSetting::InitializeRemoteConfigAsync() {
    struct Outcome {
        bool done = false;
        std::optional<std::string> error;
    };
    auto outcome = std::make_shared<Outcome>();
    service_->InitializeServices([outcome](std::optional<std::string> error) {
        outcome->done = true;
        outcome->error = std::move(error);
    });
    // The wait is a named value, not a temporary of the co_await: GCC 12
    // destroys such a temporary twice, and with it what its predicate owns.
    // The frame keeps `outcome` alive across the wait, so a pointer will do.
    const Outcome* pending = outcome.get();
    engine::WaitRequest initialised = engine::Wait::Until([pending] { return pending->done; });
    co_await initialised;
    if (outcome->error)
        engine::Log::Error("Online services failed to initialise: " + *outcome->error);
    else
        engine::Log::Info("Online services initialised successfully.");
}

void RemoteConfigurationSetting::OnRemoteConfigFetched(const services::ConfigResponse& configResponse) {
    engine::Log::Info(OriginLine(configResponse.requestOrigin));
    const services::IRemoteConfigService& config = *service_;
    adkey = config.GetBool("adkey", false);
    sqappopen = config.GetBool("surviveappopen", false);
    sqappopenfocus = config.GetBool("surviveappopenfocus", false);
    mainmenuad = config.GetBool("mainmenuad", false);
    gameplayad = config.GetBool("gamead", false);
    pausead = config.GetBool("pausead", false);
    AdTime = config.GetFloat("AdTime", 0);
    enemytime = config.GetFloat("enemytime", 0);

    if (!adkey) {
        engine::Preferences::SetInt("RemoveAds", 1);
        engine::Log::Info("Remove1111222");
    } else {
        engine::Preferences::SetInt("RemoveAds", 0);
        engine::Log::Info("Remove00000");
    }
    // The next run goes by this value until its own fetch completes.
    engine::Preferences::Save();
    engine::Log::Info("Fetched value for 'someKey': " +
                      engine::QuotedText::Escaped(config.GetString("someKey", "defaultValue"), kMaxLoggedValueBytes));
}

void RemoteConfigurationSetting::ResetStatics() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{
    "RemoteConfigurationSetting", &RemoteConfigurationSetting::ResetStatics, {&services::Services::Reset}};

}  // namespace
