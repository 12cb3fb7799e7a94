// The program's primary network without a service: ready on the next frame,
// every load answered with no fill a short while later, nothing ever shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/mediation/OfflineMediationAdNetwork.h"
#include "tests/fixtures/EngineTest.h"

using services::FullScreenFormat;
using services::OfflineMediationAdNetwork;

namespace {

using OfflineMediationAdNetworkTest = testing_support::EngineTest;

TEST_F(OfflineMediationAdNetworkTest, InitialisesNextFrameAndAnswersEveryLoadWithNoFill) {
    OfflineMediationAdNetwork network(services::MediationConfiguration::UserGeography::Other);
    // A counter and not a flag, because the SDK is initialised twice below and must answer once.
    int initialised = 0;
    network.sdkInitialized.Add([&](const services::MediationConfiguration&) { ++initialised; });
    std::vector<std::string> failures;
    // Builds a handler for each format that writes "<format> <unit> <code>", so a single list
    // shows both the order of the answers and which format each one went to.
    auto record = [&](const char* format) {
        return [&failures, format](const std::string& unit, const services::MediationError& error) {
            failures.push_back(std::string(format) + " " + unit + " " + std::to_string(error.code));
        };
    };
    network.interstitial.loadFailed.Add(record("interstitial"));
    network.rewarded.loadFailed.Add(record("rewarded"));
    network.appOpen.loadFailed.Add(record("appOpen"));
    network.banner.loadFailed.Add(record("banner"));

    network.SetSdkKey("secret-key");
    network.InitializeSdk();
    network.InitializeSdk();
    EXPECT_EQ(initialised, 0);
    engine->Step(0.25f);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(network.Configuration().consentFlowUserGeography, services::MediationConfiguration::UserGeography::Other);

    network.Load(FullScreenFormat::Interstitial, "inter-unit");
    network.Load(FullScreenFormat::Rewarded, "video-unit");
    network.Load(FullScreenFormat::AppOpen, "open-unit");
    network.CreateBanner("banner-unit", services::ViewPosition::TopCenter, true);
    engine->Step(0.25f);
    EXPECT_TRUE(failures.empty()) << "no answer before the delay";
    // Nothing has arrived 0.25 s after the loads, and by 0.75 s all four answers are in, so the
    // delay lies between those times. They come in the order of the calls, banner included.
    engine->StepFrames(2, 0.25f);
    EXPECT_EQ(failures,
              (std::vector<std::string>{"interstitial inter-unit 204", "rewarded video-unit 204",
                                        "appOpen open-unit 204", "banner banner-unit 204"}));
    EXPECT_FALSE(network.IsReady(FullScreenFormat::Interstitial, "inter-unit"));
    // All four unit names contain "unit", so one search over every log entry covers them all; the
    // SDK key is looked for in the same pass. Any new unit added to this test needs that word in
    // its name to be covered.
    for (const engine::LogEntry& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find("unit"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("secret-key"), std::string::npos) << entry.message;
    }
}

}  // namespace
