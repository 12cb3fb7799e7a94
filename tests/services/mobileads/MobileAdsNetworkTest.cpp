// The secondary network's stand-ins: the fake's answers arrive posted, ads it
// hands over raise nothing once destroyed or gone; the offline default needs
// no consent, has one ready adapter and fills nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/core/ServiceDelivery.h"
#include "services/mobileads/FakeMobileAdsNetwork.h"
#include "services/mobileads/OfflineMobileAdsNetwork.h"
#include "tests/fixtures/EngineTest.h"

using services::AdError;
using services::AdRequest;
using services::ConsentStatus;
using services::FakeMobileAdsNetwork;
using services::FullScreenAdKind;
using services::IFullScreenAd;

namespace {

using MobileAdsNetworkTest = testing_support::EngineTest;

TEST_F(MobileAdsNetworkTest, TheFakesConsentUpdateFormAndInitialisationAnswerOnlyWhenScriptedAndPosted) {
    FakeMobileAdsNetwork network;
    std::vector<std::string> seen;
    // The false is the under-age tag, which the fake keeps and LastUnderAgeTag returns further
    // down.
    network.Consent().RequestConsentInfoUpdate({false}, [&](std::optional<AdError> error) {
        seen.push_back(error ? "update " + error->message : "update ok");
    });
    network.Consent().consentInfoUpdated.Add([&](services::ConsentGeography geography) {
        seen.push_back(geography == services::ConsentGeography::Gdpr ? "placed in the area" : "placed elsewhere");
    });
    // The scripted answer is only queued here. Status and geography change when it is delivered,
    // so both still read as unanswered until DeliverPending. It carries an error together with a
    // status and a geography, to show that a failed update still applies them.
    network.CompleteConsentUpdate(AdError{1, "offline"}, ConsentStatus::Required, services::ConsentGeography::Gdpr);
    EXPECT_TRUE(seen.empty()) << "never inside the call";
    EXPECT_EQ(network.GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_EQ(network.AnsweredGeography(), std::nullopt);
    services::ServiceDelivery::DeliverPending();
    // The request's own callback runs before the event's listeners, and both run within one
    // delivery.
    EXPECT_EQ(seen, (std::vector<std::string>{"update offline", "placed in the area"}));
    EXPECT_EQ(network.GetConsentStatus(), ConsentStatus::Required);
    EXPECT_EQ(network.AnsweredGeography(), services::ConsentGeography::Gdpr);
    seen.clear();
    EXPECT_EQ(network.LastUnderAgeTag(), false);

    std::shared_ptr<services::IConsentForm> form;
    network.Consent().LoadConsentForm(
        [&](std::shared_ptr<services::IConsentForm> loaded, std::optional<AdError>) { form = std::move(loaded); });
    // No error means the form loaded. Its callback moves the form into the local pointer, which
    // keeps it alive while it is shown and dismissed.
    network.CompleteFormLoad(std::nullopt, ConsentStatus::Required);
    services::ServiceDelivery::DeliverPending();
    ASSERT_TRUE(form);
    form->Show([&](std::optional<AdError> error) { seen.push_back(error ? "dismissed with error" : "dismissed"); });
    EXPECT_TRUE(network.Form()->showing());
    // Dismissal is posted like the other answers, so the callback given to Show runs only in the
    // delivery that follows.
    network.Form()->Dismiss();
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(seen.back(), "dismissed");

    std::vector<services::AdapterStatus> reported;
    network.Initialize([&](const std::vector<services::AdapterStatus>& adapters) { reported = adapters; });
    network.CompleteInitialize(
        {{"A", services::AdapterStatus::State::NotReady}, {"B", services::AdapterStatus::State::Ready}});
    services::ServiceDelivery::DeliverPending();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].className, "B");
    // The log holds the requests made of the network, in call order. The scripted completions and
    // the dismissal leave no entry.
    EXPECT_EQ(
        network.log().Ops(),
        (std::vector<std::string>{"RequestConsentInfoUpdate", "LoadConsentForm", "ShowConsentForm", "Initialize"}));
}

TEST_F(MobileAdsNetworkTest, AnAdHandedOverRaisesItsEventsPostedAndNothingOnceDestroyedOrFreed) {
    FakeMobileAdsNetwork network;
    std::unique_ptr<IFullScreenAd> held;
    std::optional<AdError> failure;
    // The callback takes ownership of the ad, and each answer replaces what was held. A failed
    // load therefore leaves held empty and failure set.
    auto keep = [&](std::unique_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
        held = std::move(ad);
        failure = error;
    };
    network.Load(FullScreenAdKind::Rewarded, "video", AdRequest{}, keep);
    EXPECT_EQ(network.PendingLoads(FullScreenAdKind::Rewarded), 1);
    network.FailLoad(FullScreenAdKind::Rewarded);
    services::ServiceDelivery::DeliverPending();
    EXPECT_FALSE(held);
    ASSERT_TRUE(failure);

    network.Load(FullScreenAdKind::Rewarded, "video", AdRequest{}, keep);
    // Passing no adapter makes a load that succeeds without response details, so callers must not
    // assume loadedAdapter has a value.
    network.SucceedLoad(FullScreenAdKind::Rewarded, std::nullopt);
    services::ServiceDelivery::DeliverPending();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->GetResponseInfo().loadedAdapter) << "served without its adapter's response";
    // The fake's pointer is to the very object the test owns, so it is valid only as long as held
    // keeps that ad.
    ASSERT_EQ(network.HeldAd(FullScreenAdKind::Rewarded), held.get());

    std::vector<std::string> events;
    held->events.opened.Add([&] { events.push_back("opened"); });
    held->events.paid.Add(
        [&](const services::AdValue& value) { events.push_back("paid " + std::to_string(value.valueMicros)); });
    held->events.closed.Add([&] { events.push_back("closed"); });
    EXPECT_TRUE(held->CanShowAd());
    // Show uses up the ad but raises no events by itself; Play supplies them.
    held->Show([&](const services::RewardItem& reward) { events.push_back("reward " + reward.type); });
    EXPECT_FALSE(held->CanShowAd()) << "shown once";
    // Play with true and 2500 queues the whole run: opened, a paid value of 2500 micros, the
    // reward, then closed. Nothing reaches the listeners before delivery.
    network.HeldAd(FullScreenAdKind::Rewarded)->Play(true, 2500);
    EXPECT_TRUE(events.empty());
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 2500", "reward coins", "closed"}));

    auto* fake = network.HeldAd(FullScreenAdKind::Rewarded);
    // The close is queued first and the ad destroyed before delivery. The count staying at 4 shows
    // that destruction also silences events already waiting.
    fake->Close();
    held->Destroy();
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(events.size(), 4u) << "a destroyed ad raises nothing";
    // A destroyed ad is no longer offered by the fake, even though held still owns the object.
    EXPECT_EQ(network.HeldAd(FullScreenAdKind::Rewarded), nullptr);

    network.Load(FullScreenAdKind::Interstitial, "inter", AdRequest{}, keep);
    network.SucceedLoad(FullScreenAdKind::Interstitial);
    services::ServiceDelivery::DeliverPending();
    network.HeldAd(FullScreenAdKind::Interstitial)->Click();
    // Here the ad is freed outright with its click still queued, so delivery must notice that the
    // ad has gone instead of reaching into freed memory.
    held.reset();
    EXPECT_NO_FATAL_FAILURE(services::ServiceDelivery::DeliverPending()) << "a freed ad's posted event is dropped";
}

TEST_F(MobileAdsNetworkTest, TheOfflineNetworkNeedsNoConsentHasOneReadyAdapterAndFillsNothing) {
    services::OfflineMobileAdsNetwork network;
    std::vector<std::string> seen;
    network.Consent().RequestConsentInfoUpdate(
        {false}, [&](std::optional<AdError> error) { seen.push_back(error ? "update failed" : "update ok"); });
    std::optional<services::ConsentGeography> placed;
    // Subscribing after the request still catches the answer, because it is not given inside the
    // call.
    network.Consent().consentInfoUpdated.Add([&](services::ConsentGeography geography) { placed = geography; });
    network.Initialize([&](const std::vector<services::AdapterStatus>& adapters) {
        for (const auto& adapter : adapters)
            seen.push_back(adapter.className +
                           (adapter.state == services::AdapterStatus::State::Ready ? " ready" : ""));
    });
    network.Load(FullScreenAdKind::Interstitial, "inter-unit", AdRequest{},
                 [&](std::unique_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
                     // The error is read only when no ad came, so a load that fails must supply
                     // one.
                     seen.push_back(ad ? "filled" : "no fill " + std::to_string(error->code));
                 });
    auto view = network.CreateBannerView("banner-unit", network.StandardBanner(), services::AdPosition::Top);
    // The listener is added before LoadAd so that the failure cannot be missed.
    view->loadFailed.Add([&](const AdError& error) { seen.push_back("banner " + error.message); });
    view->LoadAd(AdRequest{});
    // One step brings the consent and adapter answers only. The interstitial and the banner are
    // still waiting, so seen has two entries.
    engine->Step(0.25f);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"update ok",
                                        std::string(services::OfflineMobileAdsNetwork::kAdapterName) + " ready"}));
    EXPECT_EQ(network.GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_EQ(placed, services::ConsentGeography::Other) << "outside the area that asks for consent";
    EXPECT_EQ(network.AnsweredGeography(), services::ConsentGeography::Other);
    // Two more steps, 0.75 seconds in all, bring both failures, the interstitial's ahead of the
    // banner's.
    engine->StepFrames(2, 0.25f);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], "no fill 3");
    EXPECT_EQ(seen[3], "banner offline: no fill");
    // Both ad unit names contain "unit", so one search shows that neither was written to the log.
    for (const engine::LogEntry& entry : log->Entries()) EXPECT_EQ(entry.message.find("unit"), std::string::npos);
}

}  // namespace
