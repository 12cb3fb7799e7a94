#pragma once

#include <memory>
#include <string>

#include "services/mobileads/FakeAdRegistry.h"
#include "services/mobileads/IFullScreenAd.h"

namespace services {

// A full-screen ad of the fake secondary network. Show() only records and
// uses the ad up; the script verbs post its events, so they arrive at the
// next frame, and nothing once the ad is destroyed.
class FakeFullScreenAd : public IFullScreenAd {
public:
    FakeFullScreenAd(std::shared_ptr<FakeAdRegistry> registry, FullScreenAdKind kind, std::string unit,
                     ResponseInfo response);
    ~FakeFullScreenAd() override;

    FullScreenAdKind Kind() const override { return kind_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(RewardCallback onReward = {}) override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override { return response_; }

    // ---- Script verbs ----
    void Pay(std::int64_t micros, std::string currency = "USD");
    void RecordImpression();
    void Click();
    void Open();
    void Close();
    void FailToShow(AdError error = {-1, "failed to show"});
    // Calls the reward callback the ad was shown with (nothing when none).
    void GrantReward(RewardItem reward = {1, "coins"});
    // Opened, paid, [reward], closed, in that order.
    void Play(bool reward, std::int64_t micros = 0);
    // Makes the ad unshowable, as an ad that has gone stale.
    void Expire() { shown_ = true; }

    const std::string& unit() const { return unit_; }
    bool shown() const { return shown_; }
    bool destroyed() const { return destroyed_; }
    bool HasRewardCallback() const { return static_cast<bool>(onReward_); }

private:
    template <class Raise>
    void PostEvent(Raise raise);

    std::shared_ptr<FakeAdRegistry> registry_;
    FullScreenAdKind kind_;
    std::string unit_;
    ResponseInfo response_;
    bool shown_ = false;
    bool destroyed_ = false;
    RewardCallback onReward_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
