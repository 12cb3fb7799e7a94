/*
 * Keeps an ad listed in the shared registry for as long as it exists and turns script verbs into
 * posted events. The verbs go through PostEvent, which checks at delivery, not at the call,
 * whether the ad can still raise them. Show stores the callback that GrantReward later uses.
 */
#include "services/mobileads/FakeFullScreenAd.h"

#include <algorithm>
#include <utility>

#include "services/core/ServiceDelivery.h"

namespace services {

FakeFullScreenAd::FakeFullScreenAd(std::shared_ptr<FakeAdRegistry> registry, FullScreenAdKind kind, std::string unit,
                                   ResponseInfo response)
    : registry_(std::move(registry)), kind_(kind), unit_(std::move(unit)), response_(std::move(response)) {
    // The registry holds a raw pointer, so the destructor has to take it out again.
    registry_->ads.push_back(this);
}

FakeFullScreenAd::~FakeFullScreenAd() { std::erase(registry_->ads, this); }

template <class Raise>
void FakeFullScreenAd::PostEvent(Raise raise) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, raise = std::move(raise)]() mutable {
        // The token is tested first because destroyed_ can't be read once the ad is gone.
        if (alive.expired() || destroyed_) return;
        raise();
    });
}

void FakeFullScreenAd::Show(RewardCallback onReward) {
    registry_->log.Record("Show" + std::string(NameOf(kind_)), {unit_});
    shown_ = true;
    onReward_ = std::move(onReward);
}

void FakeFullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    registry_->log.Record("Destroy" + std::string(NameOf(kind_)), {unit_});
}

void FakeFullScreenAd::Pay(std::int64_t micros, std::string currency) {
    PostEvent([this, value = AdValue{micros, std::move(currency)}] { events.paid.Invoke(value); });
}

void FakeFullScreenAd::RecordImpression() {
    PostEvent([this] { events.impressionRecorded.Invoke(); });
}

void FakeFullScreenAd::Click() {
    PostEvent([this] { events.clicked.Invoke(); });
}

void FakeFullScreenAd::Open() {
    PostEvent([this] { events.opened.Invoke(); });
}

void FakeFullScreenAd::Close() {
    PostEvent([this] { events.closed.Invoke(); });
}

void FakeFullScreenAd::FailToShow(AdError error) {
    PostEvent([this, error] { failedToShow.Invoke(error); });
}

void FakeFullScreenAd::GrantReward(RewardItem reward) {
    PostEvent([this, reward] {
        // Read at delivery, so a Show made after GrantReward but before the post runs still
        // counts.
        if (onReward_) onReward_(reward);
    });
}

// Does not call Show itself, so without an earlier Show the reward reaches no callback.
void FakeFullScreenAd::Play(bool reward, std::int64_t micros) {
    Open();
    Pay(micros);
    if (reward) GrantReward();
    Close();
}

}  // namespace services
