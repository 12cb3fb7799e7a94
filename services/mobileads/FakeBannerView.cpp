/*
 * Simulates one banner view for tests: calls are logged in the shared registry, and script verbs
 * queue events through PostEvent. LoadAd answers itself when its policy says so; otherwise the
 * test calls SucceedLoad or FailLoad.
 */
#include "services/mobileads/FakeBannerView.h"

#include <algorithm>
#include <utility>

#include "services/core/ServiceDelivery.h"

namespace services {

FakeBannerView::FakeBannerView(std::shared_ptr<FakeAdRegistry> registry, std::string unit, AdSize size,
                               AdPosition position, LoadPolicy policy)
    : registry_(std::move(registry)), unit_(std::move(unit)), size_(size), position_(position), policy_(policy) {
    registry_->views.push_back(this);
}

// The registry holds raw pointers, so the view must leave the list here. Destroy alone does not
// remove it.
FakeBannerView::~FakeBannerView() { std::erase(registry_->views, this); }

template <class Raise>
void FakeBannerView::PostEvent(Raise raise) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, raise = std::move(raise)]() mutable {
        // Tested on delivery, so events queued before Destroy are dropped as well.
        if (alive.expired() || destroyed_) return;
        raise();
    });
}

void FakeBannerView::LoadAd(const AdRequest&) {
    registry_->log.Record("LoadBannerView", {unit_});
    if (policy_ == LoadPolicy::Succeed) SucceedLoad();
    if (policy_ == LoadPolicy::Fail) FailLoad();
}

void FakeBannerView::Show() {
    registry_->log.Record("ShowBannerView", {unit_});
    // Changes at once, whether or not an ad has loaded.
    visible_ = true;
}

void FakeBannerView::Hide() {
    registry_->log.Record("HideBannerView", {unit_});
    visible_ = false;
}

void FakeBannerView::Destroy() {
    // A second call is neither logged nor acted on.
    if (destroyed_) return;
    registry_->log.Record("DestroyBannerView", {unit_});
    destroyed_ = true;
    visible_ = false;
}

void FakeBannerView::SucceedLoad(ResponseInfo response) {
    PostEvent([this, response = std::move(response)] {
        // Stored before the event is raised, so loaded handlers find the new response.
        response_ = response;
        loaded.Invoke();
    });
}

void FakeBannerView::FailLoad(AdError error) {
    PostEvent([this, error] { loadFailed.Invoke(error); });
}

// The amount is in millionths: 2500000 means 2.5 units of the currency.
void FakeBannerView::Pay(std::int64_t micros, std::string currency) {
    PostEvent([this, value = AdValue{micros, std::move(currency)}] { events.paid.Invoke(value); });
}

void FakeBannerView::RecordImpression() {
    PostEvent([this] { events.impressionRecorded.Invoke(); });
}

void FakeBannerView::Click() {
    PostEvent([this] { events.clicked.Invoke(); });
}

void FakeBannerView::Open() {
    PostEvent([this] { events.opened.Invoke(); });
}

void FakeBannerView::Close() {
    PostEvent([this] { events.closed.Invoke(); });
}

}  // namespace services
