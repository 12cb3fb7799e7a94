#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/core/CallLog.h"
#include "services/mediation/IMediationAdNetwork.h"

namespace services {

// The primary network as tests script it. Every call is recorded in order;
// every event a script verb raises is posted to the main-thread queue, so it
// arrives at the next frame (or at ServiceDelivery::DeliverPending()).
//
// A unit's format comes from Declare, or else from the call that named it
// first (CreateBanner, CreateMRec, Load, Show); the script verbs raise the
// events of that format (an unknown unit counts as an interstitial).
class FakeMediationAdNetwork : public IMediationAdNetwork {
public:
    // What a Load call does by itself: nothing until a script verb answers it,
    // or an answer posted at once.
    enum class LoadPolicy { Manual, Succeed, Fail };

    // One show from start to end. The events are posted in this order:
    // displayed, revenue paid, reward received (when `reward`), hidden; with
    // `rewardAfterHide` the reward comes after hidden.
    struct Playback {
        bool reward = false;
        bool rewardAfterHide = false;
        double revenue = 0;
    };

    enum class UnitKind { Banner, MRec, Interstitial, Rewarded, AppOpen };

    FakeMediationAdNetwork();
    ~FakeMediationAdNetwork() override;

    // ---- IMediationAdNetwork ----
    void SetHasUserConsent(bool consent) override;
    void SetSdkKey(std::string_view key) override;
    void SetTestDeviceAdvertisingIds(std::span<const std::string> ids) override;
    void InitializeSdk() override;
    MediationConfiguration Configuration() const override { return configuration_; }
    void CreateBanner(std::string_view unit, ViewPosition position, bool adaptive) override;
    void SetBannerExtraParameter(std::string_view unit, std::string_view key, std::string_view value) override;
    void SetBannerBackgroundColor(std::string_view unit, engine::Color color) override;
    void SetBannerWidth(std::string_view unit, float width) override;
    void ShowBanner(std::string_view unit) override;
    void HideBanner(std::string_view unit) override;
    void UpdateBannerPosition(std::string_view unit, ViewPosition position) override;
    void CreateMRec(std::string_view unit, ViewPosition position, bool adaptive) override;
    void ShowMRec(std::string_view unit) override;
    void HideMRec(std::string_view unit) override;
    void UpdateMRecPosition(std::string_view unit, ViewPosition position) override;
    void Load(FullScreenFormat format, std::string_view unit) override;
    bool IsReady(FullScreenFormat format, std::string_view unit) const override;
    // Uses up the unit's ad; raises nothing unless the unit plays on show (a
    // show of a unit that is not ready is only recorded: script FailDisplay to
    // model the network refusing it).
    void Show(FullScreenFormat format, std::string_view unit) override;

    // ---- Script verbs ----
    void CompleteInitialize(MediationConfiguration configuration = {});
    // Posts the unit's loaded event; a full-screen unit is ready from then on.
    void SucceedLoad(std::string_view unit, double revenue = 0);
    void FailLoad(std::string_view unit, MediationError error = {-1, "no fill"});
    void Display(std::string_view unit);
    void FailDisplay(std::string_view unit, MediationError error = {-1, "display failed"});
    void Hide(std::string_view unit);
    void GrantReward(std::string_view unit, MediationReward reward = {"coins", 1});
    void PayRevenue(std::string_view unit, double revenue);
    void Click(std::string_view unit);
    void Play(std::string_view unit, Playback playback);
    // Plays `playback` by itself each time the unit is shown.
    void PlayOnShow(std::string_view unit, Playback playback);

    void SetLoadPolicy(std::string_view unit, LoadPolicy policy);
    void SetDefaultLoadPolicy(LoadPolicy policy) { defaultPolicy_ = policy; }
    // Names the format of a unit before any call names it.
    void Declare(std::string_view unit, UnitKind kind) { kinds_[std::string(unit)] = kind; }
    // Sets readiness without any event (a unit that was loaded earlier).
    void SetReady(std::string_view unit, bool ready);

    const CallLog& log() const { return log_; }
    int CountOf(std::string_view op) const { return log_.CountOf(op); }
    bool initialized() const { return initialized_; }
    // The unit as the fake reports it in impression information.
    MediationAdInfo InfoFor(std::string_view unit, double revenue = 0) const;

private:
    using Kind = UnitKind;

    void Remember(std::string_view unit, Kind kind);
    Kind KindOf(std::string_view unit) const;
    MediationFormatEvents& EventsFor(std::string_view unit);
    void AnswerLoad(const std::string& unit, LoadPolicy policy);
    // Posts `raise`, which receives the unit's events, unless this fake is gone by then.
    template <class Raise>
    void PostEvent(std::string_view unit, Raise raise);

    CallLog log_;
    MediationConfiguration configuration_;
    bool initialized_ = false;
    std::map<std::string, Kind, std::less<>> kinds_;
    std::set<std::string, std::less<>> ready_;
    std::map<std::string, LoadPolicy, std::less<>> policies_;
    std::map<std::string, Playback, std::less<>> autoPlay_;
    LoadPolicy defaultPolicy_ = LoadPolicy::Manual;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
