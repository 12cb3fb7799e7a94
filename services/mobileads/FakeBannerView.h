#pragma once

#include <memory>
#include <string>

#include "services/mobileads/AdPosition.h"
#include "services/mobileads/AdSize.h"
#include "services/mobileads/FakeAdRegistry.h"
#include "services/mobileads/IBannerView.h"

namespace services {

// A banner view of the fake secondary network. Its calls are recorded in the
// network's log with the view's unit; the script verbs post its events.
class FakeBannerView : public IBannerView {
public:
    // What LoadAd does by itself: nothing until a verb answers, or an answer
    // posted at once.
    enum class LoadPolicy { Manual, Succeed, Fail };

    FakeBannerView(std::shared_ptr<FakeAdRegistry> registry, std::string unit, AdSize size, AdPosition position,
                   LoadPolicy policy);
    ~FakeBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override { return response_; }

    // ---- Script verbs ----
    void SucceedLoad(ResponseInfo response = {AdapterResponseInfo{"FakeSource"}, "fake response"});
    void FailLoad(AdError error = {3, "no fill"});
    void Pay(std::int64_t micros, std::string currency = "USD");
    void RecordImpression();
    void Click();
    void Open();
    void Close();

    const std::string& unit() const { return unit_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }

private:
    template <class Raise>
    void PostEvent(Raise raise);

    std::shared_ptr<FakeAdRegistry> registry_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    LoadPolicy policy_;
    ResponseInfo response_;
    bool visible_ = true;
    bool destroyed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
