/*
 * Stands in for an ad network in tests: calls that act on it are written to log_, and events come
 * only when a script verb, a load policy or a stored playback asks for them. A load runs from Load
 * through AnswerLoad to SucceedLoad or FailLoad. Each verb that names a unit hands its event to
 * PostEvent, which queues it and picks the event set by the unit's kind on delivery. The maps and
 * the ready set share the unit id as key, so one id has one kind, whichever call uses it.
 */
#include "services/mediation/FakeMediationAdNetwork.h"

#include <utility>

#include "services/core/ServiceDelivery.h"

namespace services {

namespace {

// Logs the enumerator's number, so BottomCenter is recorded as "7"; reordering ViewPosition
// changes what tests find in the log.
std::string PositionText(ViewPosition position) { return std::to_string(static_cast<int>(position)); }
std::string FlagText(bool flag) { return flag ? "true" : "false"; }

FakeMediationAdNetwork::UnitKind KindFor(FullScreenFormat format) {
    switch (format) {
    case FullScreenFormat::Rewarded:
        return FakeMediationAdNetwork::UnitKind::Rewarded;
    case FullScreenFormat::AppOpen:
        return FakeMediationAdNetwork::UnitKind::AppOpen;
    case FullScreenFormat::Interstitial:
        break;
    }
    return FakeMediationAdNetwork::UnitKind::Interstitial;
}

}  // namespace

FakeMediationAdNetwork::FakeMediationAdNetwork() = default;
// Releases alive_, of which queued callbacks hold only weak copies, so events still waiting become
// no-ops.
FakeMediationAdNetwork::~FakeMediationAdNetwork() = default;

// Copies the unit id, since the caller's view may be gone by the time the event is delivered. The
// event set is looked up on delivery, not here, so a Declare made in between still decides which
// set is raised.
template <class Raise>
void FakeMediationAdNetwork::PostEvent(std::string_view unit, Raise raise) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, unitId = std::string(unit), raise = std::move(raise)]() mutable {
        // Must come before any use of `this`, which dangles once the fake is destroyed.
        if (alive.expired()) return;
        raise(EventsFor(unitId), unitId);
    });
}

void FakeMediationAdNetwork::SetHasUserConsent(bool consent) { log_.Record("SetHasUserConsent", {FlagText(consent)}); }

void FakeMediationAdNetwork::SetSdkKey(std::string_view key) { log_.Record("SetSdkKey", {std::string(key)}); }

void FakeMediationAdNetwork::SetTestDeviceAdvertisingIds(std::span<const std::string> ids) {
    log_.Record("SetTestDeviceAdvertisingIds", std::vector<std::string>(ids.begin(), ids.end()));
}

void FakeMediationAdNetwork::InitializeSdk() { log_.Record("InitializeSdk"); }

// Raises nothing and ignores the load policies: a test answers a banner itself with SucceedLoad or
// FailLoad.
void FakeMediationAdNetwork::CreateBanner(std::string_view unit, ViewPosition position, bool adaptive) {
    Remember(unit, Kind::Banner);
    log_.Record("CreateBanner", {std::string(unit), PositionText(position), FlagText(adaptive)});
}

void FakeMediationAdNetwork::SetBannerExtraParameter(std::string_view unit, std::string_view key,
                                                     std::string_view value) {
    log_.Record("SetBannerExtraParameter", {std::string(unit), std::string(key), std::string(value)});
}

void FakeMediationAdNetwork::SetBannerBackgroundColor(std::string_view unit, engine::Color color) {
    log_.Record("SetBannerBackgroundColor",
                {std::string(unit), std::to_string(color.r), std::to_string(color.g), std::to_string(color.b),
                 std::to_string(color.a)});
}

void FakeMediationAdNetwork::SetBannerWidth(std::string_view unit, float width) {
    log_.Record("SetBannerWidth", {std::string(unit), std::to_string(width)});
}

void FakeMediationAdNetwork::ShowBanner(std::string_view unit) { log_.Record("ShowBanner", {std::string(unit)}); }
void FakeMediationAdNetwork::HideBanner(std::string_view unit) { log_.Record("HideBanner", {std::string(unit)}); }

void FakeMediationAdNetwork::UpdateBannerPosition(std::string_view unit, ViewPosition position) {
    log_.Record("UpdateBannerPosition", {std::string(unit), PositionText(position)});
}

void FakeMediationAdNetwork::CreateMRec(std::string_view unit, ViewPosition position, bool adaptive) {
    Remember(unit, Kind::MRec);
    log_.Record("CreateMRec", {std::string(unit), PositionText(position), FlagText(adaptive)});
}

void FakeMediationAdNetwork::ShowMRec(std::string_view unit) { log_.Record("ShowMRec", {std::string(unit)}); }
void FakeMediationAdNetwork::HideMRec(std::string_view unit) { log_.Record("HideMRec", {std::string(unit)}); }

void FakeMediationAdNetwork::UpdateMRecPosition(std::string_view unit, ViewPosition position) {
    log_.Record("UpdateMRecPosition", {std::string(unit), PositionText(position)});
}

// Logs the call before answering it. A policy set for the unit wins over the default one, and the
// answer is only posted, so no handler runs inside Load.
void FakeMediationAdNetwork::Load(FullScreenFormat format, std::string_view unit) {
    Remember(unit, KindFor(format));
    log_.Record("Load" + std::string(NameOf(format)), {std::string(unit)});
    auto it = policies_.find(unit);
    AnswerLoad(std::string(unit), it != policies_.end() ? it->second : defaultPolicy_);
}

// Readiness is kept by unit id alone, so the format passed in makes no difference.
bool FakeMediationAdNetwork::IsReady(FullScreenFormat, std::string_view unit) const { return ready_.contains(unit); }

void FakeMediationAdNetwork::Show(FullScreenFormat format, std::string_view unit) {
    Remember(unit, KindFor(format));
    log_.Record("Show" + std::string(NameOf(format)), {std::string(unit)});
    // The ad is used up at once, before any event of the show is delivered. Erasing goes through
    // the iterator because the transparent find accepts a string_view without building a string.
    if (auto it = ready_.find(unit); it != ready_.end()) ready_.erase(it);
    // Does not depend on the unit having been ready: a stored playback runs on each Show.
    if (auto it = autoPlay_.find(unit); it != autoPlay_.end()) Play(unit, it->second);
}

// The configuration and the initialized flag change on delivery, not here, and before the event is
// raised, so handlers that query the fake already see the new values.
void FakeMediationAdNetwork::CompleteInitialize(MediationConfiguration configuration) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, configuration] {
        if (alive.expired()) return;
        configuration_ = configuration;
        initialized_ = true;
        sdkInitialized.Invoke(configuration_);
    });
}

// The kind and the ad info are fixed when the verb is called; only the event set is chosen later.
// Banner and MRec units never enter ready_ this way.
void FakeMediationAdNetwork::SucceedLoad(std::string_view unit, double revenue) {
    Kind kind = KindOf(unit);
    bool fullScreen = kind != Kind::Banner && kind != Kind::MRec;
    MediationAdInfo info = InfoFor(unit, revenue);
    PostEvent(unit, [this, fullScreen, info](MediationFormatEvents& events, const std::string& id) {
        // Set before the event is raised, so a loaded handler may check IsReady or call Show
        // straight away.
        if (fullScreen) ready_.insert(id);
        events.loaded.Invoke(id, info);
    });
}

void FakeMediationAdNetwork::FailLoad(std::string_view unit, MediationError error) {
    PostEvent(unit, [this, error](MediationFormatEvents& events, const std::string& id) {
        // A failed load also withdraws an ad that was ready before, and does so before handlers
        // run.
        if (auto it = ready_.find(id); it != ready_.end()) ready_.erase(it);
        events.loadFailed.Invoke(id, error);
    });
}

void FakeMediationAdNetwork::Display(std::string_view unit) {
    MediationAdInfo info = InfoFor(unit);
    PostEvent(unit,
              [info](MediationFormatEvents& events, const std::string& id) { events.displayed.Invoke(id, info); });
}

void FakeMediationAdNetwork::FailDisplay(std::string_view unit, MediationError error) {
    MediationAdInfo info = InfoFor(unit);
    PostEvent(unit, [error, info](MediationFormatEvents& events, const std::string& id) {
        events.displayFailed.Invoke(id, error, info);
    });
}

void FakeMediationAdNetwork::Hide(std::string_view unit) {
    MediationAdInfo info = InfoFor(unit);
    PostEvent(unit, [info](MediationFormatEvents& events, const std::string& id) { events.hidden.Invoke(id, info); });
}

void FakeMediationAdNetwork::GrantReward(std::string_view unit, MediationReward reward) {
    MediationAdInfo info = InfoFor(unit);
    PostEvent(unit, [reward, info](MediationFormatEvents& events, const std::string& id) {
        events.rewardReceived.Invoke(id, reward, info);
    });
}

void FakeMediationAdNetwork::PayRevenue(std::string_view unit, double revenue) {
    MediationAdInfo info = InfoFor(unit, revenue);
    PostEvent(unit,
              [info](MediationFormatEvents& events, const std::string& id) { events.revenuePaid.Invoke(id, info); });
}

void FakeMediationAdNetwork::Click(std::string_view unit) {
    MediationAdInfo info = InfoFor(unit);
    PostEvent(unit, [info](MediationFormatEvents& events, const std::string& id) { events.clicked.Invoke(id, info); });
}

// Relies on the queue keeping the order of posting. With reward and rewardAfterHide set and
// revenue 0.02, handlers see displayed (revenue 0), revenuePaid (0.02), hidden, then
// rewardReceived with the default reward. rewardAfterHide does nothing unless reward is set too.
void FakeMediationAdNetwork::Play(std::string_view unit, Playback playback) {
    Display(unit);
    PayRevenue(unit, playback.revenue);
    if (playback.reward && !playback.rewardAfterHide) GrantReward(unit);
    Hide(unit);
    if (playback.reward && playback.rewardAfterHide) GrantReward(unit);
}

void FakeMediationAdNetwork::PlayOnShow(std::string_view unit, Playback playback) {
    autoPlay_[std::string(unit)] = playback;
}

// Stays in force for every later Load of the unit until replaced; a load already made is not
// answered again.
void FakeMediationAdNetwork::SetLoadPolicy(std::string_view unit, LoadPolicy policy) {
    policies_[std::string(unit)] = policy;
}

void FakeMediationAdNetwork::SetReady(std::string_view unit, bool ready) {
    if (ready)
        ready_.insert(std::string(unit));
    else if (auto it = ready_.find(unit); it != ready_.end())
        ready_.erase(it);
}

MediationAdInfo FakeMediationAdNetwork::InfoFor(std::string_view unit, double revenue) const {
    // Indexed by the UnitKind number, so the order must match the enum: Rewarded is 3 and gives
    // "REWARDED". A new kind needs its name at the same place, or the index runs past the end.
    static constexpr const char* kFormatNames[] = {"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};
    return MediationAdInfo{"FakeNetwork", std::string(unit), kFormatNames[static_cast<int>(KindOf(unit))], revenue};
}

// emplace leaves an existing entry alone, so the first kind holds: a unit declared Rewarded and
// then loaded as Interstitial still raises the rewarded events. Declare, by contrast, overwrites.
void FakeMediationAdNetwork::Remember(std::string_view unit, Kind kind) { kinds_.emplace(std::string(unit), kind); }

FakeMediationAdNetwork::Kind FakeMediationAdNetwork::KindOf(std::string_view unit) const {
    auto it = kinds_.find(unit);
    return it != kinds_.end() ? it->second : Kind::Interstitial;
}

MediationFormatEvents& FakeMediationAdNetwork::EventsFor(std::string_view unit) {
    switch (KindOf(unit)) {
    case Kind::Banner:
        return banner;
    case Kind::MRec:
        return mrec;
    case Kind::Rewarded:
        return rewarded;
    case Kind::AppOpen:
        return appOpen;
    case Kind::Interstitial:
        break;
    }
    return interstitial;
}

// Manual matches neither test, so the load stays open until a script verb answers it.
void FakeMediationAdNetwork::AnswerLoad(const std::string& unit, LoadPolicy policy) {
    if (policy == LoadPolicy::Succeed) SucceedLoad(unit);
    if (policy == LoadPolicy::Fail) FailLoad(unit);
}

}  // namespace services
