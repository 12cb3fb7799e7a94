// The scriptable primary network: scripted events arrive later and in the
// chosen order, loads answer by policy, readiness follows loads and shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/core/ServiceDelivery.h"
#include "services/mediation/FakeMediationAdNetwork.h"
#include "tests/fixtures/EngineTest.h"

using services::FakeMediationAdNetwork;
using services::FullScreenFormat;
using services::MediationAdInfo;

namespace {

class FakeMediationAdNetworkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The engine from the base fixture has to be up before the fake network is made.
        EngineTest::SetUp();
        fake = std::make_unique<FakeMediationAdNetwork>();
    }
    // Records every event of a format as "<event> <unit>".
    void Record(services::MediationFormatEvents& events) {
        // Builds one handler for each event name. The events pass different arguments after the
        // unit, and the generic pack accepts and ignores them, so the same recorder fits all
        // eight.
        auto add = [this](const char* name) {
            return
                [this, name](const std::string& unit, auto&&...) { journal.push_back(std::string(name) + " " + unit); };
        };
        events.loaded.Add(add("loaded"));
        events.loadFailed.Add(add("loadFailed"));
        events.displayed.Add(add("displayed"));
        events.displayFailed.Add(add("displayFailed"));
        events.hidden.Add(add("hidden"));
        events.clicked.Add(add("clicked"));
        events.revenuePaid.Add(add("revenuePaid"));
        events.rewardReceived.Add(add("rewardReceived"));
    }
    // Held by pointer so that a test can destroy the network while its events are still queued.
    std::unique_ptr<FakeMediationAdNetwork> fake;
    std::vector<std::string> journal;
};

TEST_F(FakeMediationAdNetworkTest, APlaybackPostsItsEventsInTheChosenOrder) {
    struct Case {
        const char* name;
        FakeMediationAdNetwork::Playback playback;
        std::vector<std::string> events;
    };
    // The first flag adds the reward event and the second moves it from before "hidden" to after
    // it; the other events keep their places.
    const Case cases[] = {
        {"no reward", {false, false, 0}, {"displayed u", "revenuePaid u", "hidden u"}},
        {"reward before the close", {true, false, 0}, {"displayed u", "revenuePaid u", "rewardReceived u", "hidden u"}},
        {"reward after the close", {true, true, 0}, {"displayed u", "revenuePaid u", "hidden u", "rewardReceived u"}},
    };
    // Subscribed once, outside the loop, since subscribing for each case would record every event
    // several times. The load ties "u" to the rewarded format, and without a load policy it posts
    // no answer that could slip into the first case.
    Record(fake->rewarded);
    fake->Load(FullScreenFormat::Rewarded, "u");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        fake->Play("u", c.playback);
        EXPECT_TRUE(journal.empty()) << "nothing inside the scripting call";
        services::ServiceDelivery::DeliverPending();
        EXPECT_EQ(journal, c.events);
    }
}

TEST_F(FakeMediationAdNetworkTest, EventsGoToTheFormatThatNamedTheUnit) {
    Record(fake->banner);
    Record(fake->interstitial);
    Record(fake->appOpen);
    // Creating a banner or loading a unit is what ties the unit to a format. A unit that was never
    // named falls back to interstitial, as the last click and its "INTER" show.
    fake->CreateBanner("b", services::ViewPosition::TopCenter, true);
    fake->Load(FullScreenFormat::AppOpen, "a");
    fake->Click("b");
    fake->Click("a");
    fake->Click("never named");
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked b", "clicked a", "clicked never named"}));
    EXPECT_EQ(fake->InfoFor("b").adFormat, "BANNER");
    EXPECT_EQ(fake->InfoFor("a").adFormat, "APPOPEN");
    EXPECT_EQ(fake->InfoFor("never named").adFormat, "INTER");
}

TEST_F(FakeMediationAdNetworkTest, LoadsAnswerByPolicyAndReadinessFollowsLoadsAndShows) {
    Record(fake->interstitial);
    fake->SetLoadPolicy("ok", FakeMediationAdNetwork::LoadPolicy::Succeed);
    fake->SetLoadPolicy("bad", FakeMediationAdNetwork::LoadPolicy::Fail);
    fake->Load(FullScreenFormat::Interstitial, "ok");
    fake->Load(FullScreenFormat::Interstitial, "bad");
    // No policy is set for this unit, so its load gets no answer at all: it is missing from the
    // journal and never becomes ready.
    fake->Load(FullScreenFormat::Interstitial, "manual");
    EXPECT_FALSE(fake->IsReady(FullScreenFormat::Interstitial, "ok")) << "ready once the answer arrives";
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded ok", "loadFailed bad"}));
    EXPECT_TRUE(fake->IsReady(FullScreenFormat::Interstitial, "ok"));
    EXPECT_FALSE(fake->IsReady(FullScreenFormat::Interstitial, "bad"));
    EXPECT_FALSE(fake->IsReady(FullScreenFormat::Interstitial, "manual"));

    fake->Show(FullScreenFormat::Interstitial, "ok");
    EXPECT_FALSE(fake->IsReady(FullScreenFormat::Interstitial, "ok")) << "a shown ad is used up";
    // Loads and shows are logged as operations; setting a policy and asking for readiness leave no
    // entry.
    EXPECT_EQ(
        fake->log().Ops(),
        (std::vector<std::string>{"LoadInterstitial", "LoadInterstitial", "LoadInterstitial", "ShowInterstitial"}));
}

TEST_F(FakeMediationAdNetworkTest, AShowCanPlayByItselfAndInitialisationAnswersLater) {
    Record(fake->interstitial);
    fake->PlayOnShow("u", {});
    // Makes the unit ready without a load, so no "loaded" event appears in the journal below.
    fake->SetReady("u", true);
    fake->Show(FullScreenFormat::Interstitial, "u");
    bool initialised = false;
    fake->sdkInitialized.Add([&](const services::MediationConfiguration& configuration) {
        // Turns true only if the configuration given to CompleteInitialize arrives intact, so the
        // flag checks the content as well as the call.
        initialised = configuration.consentFlowUserGeography == services::MediationConfiguration::UserGeography::Gdpr;
    });
    fake->InitializeSdk();
    fake->CompleteInitialize({services::MediationConfiguration::UserGeography::Gdpr});
    EXPECT_FALSE(initialised);
    services::ServiceDelivery::DeliverPending();
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(fake->initialized());
    // The show's events waited in the same queue as the initialisation answer, and one delivery
    // ran them all.
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed u", "revenuePaid u", "hidden u"}));
}

TEST_F(FakeMediationAdNetworkTest, EventsStillQueuedWhenTheFakeGoesAreDropped) {
    Record(fake->interstitial);
    fake->Click("u");
    fake.reset();
    // The queued entry outlives the network: it is still run and counted, but raises no event once
    // the fake is gone.
    EXPECT_EQ(services::ServiceDelivery::DeliverPending(), 1);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
