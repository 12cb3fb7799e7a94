/*
 * Scripts an ad network for tests: a request is written to the registry's log and its callback is
 * parked until a verb, or a load policy, answers it. Verbs take the parked callback out at once
 * but run it through ServiceDelivery::Post, so state an answer carries, such as the consent
 * status, changes only on delivery. Each posted answer holds a weak reference to alive_ and does
 * nothing once the network is gone. The registry is shared with the ads, views and forms made
 * here, and the lookups at the end search its lists.
 */
#include "services/mobileads/FakeMobileAdsNetwork.h"

#include <algorithm>
#include <utility>

#include "services/core/ServiceDelivery.h"

namespace services {

namespace {

// Gives kind, width and height as one log argument: a kind whose integer value is 2, at 320 by 50,
// reads "2:320x50".
std::string SizeText(AdSize size) {
    return std::to_string(static_cast<int>(size.kind)) + ":" + std::to_string(size.width) + "x" +
        std::to_string(size.height);
}

}  // namespace

FakeMobileAdsNetwork::FakeMobileAdsNetwork() = default;
FakeMobileAdsNetwork::~FakeMobileAdsNetwork() = default;

void FakeMobileAdsNetwork::Initialize(InitializeCallback done) {
    registry_->log.Record("Initialize");
    // There is one slot, so a second call before CompleteInitialize replaces the first callback,
    // which then never runs. The consent update and form load slots work the same way.
    pendingInitialize_ = std::move(done);
}

void FakeMobileAdsNetwork::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    registry_->log.Record("SetRaiseAdEventsOnMainThread", {onMainThread ? "true" : "false"});
    raiseOnMainThread_ = onMainThread;
}

std::unique_ptr<IBannerView> FakeMobileAdsNetwork::CreateBannerView(std::string_view unit, AdSize size,
                                                                    AdPosition position) {
    registry_->log.Record("CreateBannerView",
                          {std::string(unit), SizeText(size), std::to_string(static_cast<int>(position))});
    // The view gets the policy in force now; a later SetBannerLoadPolicy affects only views
    // created after it.
    return std::make_unique<FakeBannerView>(registry_, std::string(unit), size, position, bannerPolicy_);
}

void FakeMobileAdsNetwork::Load(FullScreenAdKind kind, std::string_view unit, const AdRequest&, LoadCallback done) {
    registry_->log.Record("Load" + std::string(NameOf(kind)), {std::string(unit)});
    PendingLoad load{kind, std::string(unit), std::move(done)};
    auto policy = policies_.find(kind);
    // A kind that was never given a policy waits for its verb, just like Manual.
    if (policy == policies_.end() || policy->second == LoadPolicy::Manual) {
        pendingLoads_.push_back(std::move(load));
    } else if (policy->second == LoadPolicy::Succeed) {
        Answer(std::move(load), AdapterResponseInfo{"FakeSource"}, std::nullopt);
    } else {
        Answer(std::move(load), std::nullopt, AdError{3, "no fill"});
    }
}

void FakeMobileAdsNetwork::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) {
    registry_->log.Record("RequestConsentInfoUpdate", {parameters.tagForUnderAgeOfConsent ? "true" : "false"});
    // Kept as an optional, so a test can tell a request sent with false from no request at all.
    lastUnderAgeTag_ = parameters.tagForUnderAgeOfConsent;
    pendingUpdate_ = std::move(done);
}

void FakeMobileAdsNetwork::LoadConsentForm(FormCallback done) {
    registry_->log.Record("LoadConsentForm");
    pendingForm_ = std::move(done);
}

void FakeMobileAdsNetwork::CompleteConsentUpdate(std::optional<AdError> error, ConsentStatus statusAfter,
                                                 ConsentGeography geography) {
    // Emptying the slot here, not on delivery, lets a request made in the meantime park its own
    // callback without being answered by this one. With nothing pending, the status, geography and
    // event are still delivered.
    auto done = std::exchange(pendingUpdate_, nullptr);
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, done = std::move(done), error, statusAfter, geography] {
        if (alive.expired()) return;
        // Both values are set before the callback runs, so it already reads the new ones, even
        // when it is given an error.
        status_ = statusAfter;
        geography_ = geography;
        if (done) done(error);
        // The callback may have destroyed the network, so the token is checked again before the
        // event, a member, is touched.
        if (!alive.expired()) consentInfoUpdated.Invoke(geography);
    });
}

void FakeMobileAdsNetwork::CompleteFormLoad(std::optional<AdError> error, std::optional<ConsentStatus> statusAfter) {
    auto done = std::exchange(pendingForm_, nullptr);
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, done = std::move(done), error, statusAfter] {
        if (alive.expired()) return;
        if (statusAfter) status_ = *statusAfter;
        std::shared_ptr<FakeConsentForm> form;
        // form_ shares ownership with the receiver, so Form() stays valid after the game lets go.
        // On an error the form handed out earlier stays in form_ while the callback gets null.
        if (!error) form = form_ = std::make_shared<FakeConsentForm>(registry_);
        if (done) done(form, error);
    });
}

void FakeMobileAdsNetwork::CompleteInitialize(std::vector<AdapterStatus> adapters) {
    auto done = std::exchange(pendingInitialize_, nullptr);
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([alive, done = std::move(done), adapters = std::move(adapters)] {
        if (alive.expired()) return;
        if (done) done(adapters);
    });
}

// Takes the oldest load of the kind and leaves the others in order: with kinds X, Y, X waiting,
// taking X removes the first and leaves Y, X.
std::optional<FakeMobileAdsNetwork::PendingLoad> FakeMobileAdsNetwork::TakePending(FullScreenAdKind kind) {
    auto it = std::find_if(pendingLoads_.begin(), pendingLoads_.end(),
                           [kind](const PendingLoad& load) { return load.kind == kind; });
    if (it == pendingLoads_.end()) return std::nullopt;
    // The load is moved out first because erase destroys the element.
    PendingLoad load = std::move(*it);
    pendingLoads_.erase(it);
    return load;
}

// Without a pending load of this kind nothing is posted.
void FakeMobileAdsNetwork::SucceedLoad(FullScreenAdKind kind, std::optional<AdapterResponseInfo> adapter) {
    if (auto load = TakePending(kind)) Answer(std::move(*load), std::move(adapter), std::nullopt);
}

void FakeMobileAdsNetwork::FailLoad(FullScreenAdKind kind, AdError error) {
    if (auto load = TakePending(kind)) Answer(std::move(*load), std::nullopt, std::move(error));
}

void FakeMobileAdsNetwork::Answer(PendingLoad load, std::optional<AdapterResponseInfo> adapter,
                                  std::optional<AdError> error) {
    std::weak_ptr<int> alive = alive_;
    // The ad is given the registry itself rather than the network, so it can go on using it if it
    // outlives the network.
    auto registry = registry_;
    ServiceDelivery::Post([alive, registry, load = std::move(load), adapter = std::move(adapter), error] {
        if (alive.expired() || !load.done) return;
        if (error) {
            load.done(nullptr, error);
            return;
        }
        ResponseInfo response{adapter, "fake response"};
        // The ad is created on delivery, so HeldAd cannot find it between SucceedLoad and the next
        // delivery. The callback becomes its sole owner.
        load.done(std::make_unique<FakeFullScreenAd>(registry, load.kind, load.unit, response), std::nullopt);
    });
}

int FakeMobileAdsNetwork::PendingLoads(FullScreenAdKind kind) const {
    return static_cast<int>(std::count_if(pendingLoads_.begin(), pendingLoads_.end(),
                                          [kind](const PendingLoad& load) { return load.kind == kind; }));
}

// Searches from the back, where the latest entry stands, and passes over destroyed ads. The
// pointer is not owning: it is good only while the game keeps the ad. Null when none matches.
FakeFullScreenAd* FakeMobileAdsNetwork::HeldAd(FullScreenAdKind kind) const {
    for (auto it = registry_->ads.rbegin(); it != registry_->ads.rend(); ++it)
        if ((*it)->Kind() == kind && !(*it)->destroyed()) return *it;
    return nullptr;
}

FakeBannerView* FakeMobileAdsNetwork::View(std::string_view unit) const {
    for (auto it = registry_->views.rbegin(); it != registry_->views.rend(); ++it)
        if ((*it)->unit() == unit && !(*it)->destroyed()) return *it;
    return nullptr;
}

// Counts across all units; a view that was destroyed but not yet released does not count.
int FakeMobileAdsNetwork::LiveViews() const {
    return static_cast<int>(std::count_if(registry_->views.begin(), registry_->views.end(),
                                          [](const FakeBannerView* view) { return !view->destroyed(); }));
}

}  // namespace services
