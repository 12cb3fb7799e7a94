#pragma once

#include <memory>

#include "services/mediation/IMediationAdNetwork.h"

namespace services {

// The primary network of the program when no ad service is reachable: it
// initialises on the next frame and answers every load with "no fill" a short
// while later, so nothing is ever ready and nothing is ever shown. It keeps
// the key and the unit ids it is given to itself and never logs them.
class OfflineMediationAdNetwork : public IMediationAdNetwork {
public:
    static constexpr double kNoFillDelay = 0.5;  // seconds of real time
    static constexpr int kNoFillCode = 204;

    explicit OfflineMediationAdNetwork(
        MediationConfiguration::UserGeography geography = MediationConfiguration::UserGeography::Unknown);
    ~OfflineMediationAdNetwork() override;

    void SetHasUserConsent(bool) override {}
    void SetSdkKey(std::string_view) override {}
    void SetTestDeviceAdvertisingIds(std::span<const std::string>) override {}
    void InitializeSdk() override;
    MediationConfiguration Configuration() const override { return configuration_; }
    void CreateBanner(std::string_view unit, ViewPosition position, bool adaptive) override;
    void SetBannerExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    void SetBannerBackgroundColor(std::string_view, engine::Color) override {}
    void SetBannerWidth(std::string_view, float) override {}
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}
    void UpdateBannerPosition(std::string_view, ViewPosition) override {}
    void CreateMRec(std::string_view unit, ViewPosition position, bool adaptive) override;
    void ShowMRec(std::string_view) override {}
    void HideMRec(std::string_view) override {}
    void UpdateMRecPosition(std::string_view, ViewPosition) override {}
    void Load(FullScreenFormat format, std::string_view unit) override;
    bool IsReady(FullScreenFormat, std::string_view) const override { return false; }
    void Show(FullScreenFormat, std::string_view) override {}

private:
    void FailLater(MediationFormatEvents& events, std::string_view unit);

    MediationConfiguration::UserGeography geography_;
    MediationConfiguration configuration_;
    bool initializing_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
