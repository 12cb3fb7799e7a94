// The attribution stand-ins: the fake's verbs, and the offline default's
// initialisation and record file, which never holds the app key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/attribution/FakeAttributionService.h"
#include "services/attribution/OfflineAttributionService.h"
#include "services/core/ServiceDelivery.h"
#include "services/core/ServiceError.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using AttributionServiceTest = testing_support::EngineTest;

// Distinctive enough that no other value in these tests contains it, so finding it in a record or
// in the log can only mean that the key was written there.
const std::string kAppKey = "0123456789abcdef";

// A file that cannot be opened reads as an empty string, in which no key would be found either.
// The check for five lines further down is what proves that the file was written.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(AttributionServiceTest, TheFakePostsItsInitialisationAndRecordsWhatItWasSent) {
    services::FakeAttributionService fake;
    std::vector<int> codes;
    fake.PreInitialize(kAppKey);
    fake.Initialize(kAppKey, {true, true, false, [&](int code) { codes.push_back(code); }});
    // The code passed here reaches the callback unchanged, but only once the queue is delivered.
    fake.CompleteInit(4);
    EXPECT_TRUE(codes.empty()) << "posted";
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(codes, std::vector<int>{4});
    // Stops the test when no configuration was kept, because the next line dereferences it.
    ASSERT_TRUE(fake.LastConfig());
    EXPECT_TRUE(fake.LastConfig()->debugMode);

    // Arms one call only. The same click is refused and then accepted, and Clicks counts just the
    // accepted one.
    fake.ThrowOnNext("refused");
    EXPECT_THROW(fake.TrackAdClick({"p", 3, "id", "Max", std::nullopt}), services::ServiceError);
    fake.TrackAdClick({"p", 3, "id", "Max", std::nullopt});
    EXPECT_EQ(fake.Clicks().size(), 1u);
    // Searches inside every argument of every recorded call, so the key is also found when it is
    // part of a longer text.
    for (const services::CallLog::Call& call : fake.log().Calls())
        for (const std::string& arg : call.args) EXPECT_EQ(arg.find(kAppKey), std::string::npos);
}

TEST_F(AttributionServiceTest, TheOfflineServiceInitialisesAtTheNextFrameAndWritesEveryRecordWithoutTheKey) {
    {
        // The service is destroyed at the end of the inner block, before its file is read.
        services::OfflineAttributionService offline;
        std::vector<int> codes;
        offline.PreInitialize(kAppKey);
        offline.Initialize(kAppKey, {false, true, false, [&](int code) { codes.push_back(code); }});
        EXPECT_TRUE(codes.empty());
        Step();
        EXPECT_EQ(codes, std::vector<int>{0});
        offline.TrackAdImpression({"Net", "Max", std::nullopt, "1111111111111111", 3, 2.5, "USD", true, std::nullopt});
        offline.TrackAdClick({"Net", 3, "1111111111111111", "Max", std::nullopt});
        offline.TrackCustomEvent("panel_interaction", {{"panel_name", "Pause"}, {"action", "opened"}});
    }
    const std::filesystem::path file = dataDir / services::OfflineAttributionService::kFileName;
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.find(kAppKey), std::string::npos);
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // Two initialisation calls and three tracked records, one line each. Stopping on another count
    // protects the indexing below.
    ASSERT_EQ(lines.size(), 5u);
    std::vector<std::string> calls;
    for (const nlohmann::json& line : lines) calls.push_back(line["call"]);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"PreInitialize", "Initialize", "TrackAdImpression", "TrackAdClick",
                                        "TrackCustomEvent"}));
    EXPECT_EQ(lines[1]["gdprArea"], false);
    EXPECT_EQ(lines[2]["ad_type"], 3);
    EXPECT_EQ(lines[2]["ad_ecpm"], 2.5);
    // Asked with contains because indexing a non-const JSON object with a missing key would add
    // that key as null.
    EXPECT_FALSE(lines[2].contains("ad_appid")) << "unset fields are left out";
    EXPECT_EQ(lines[4]["attributes"]["panel_name"], "Pause");

    EXPECT_TRUE(log->Contains("[Attribution]: ad impression, type 3"));
    EXPECT_TRUE(log->Contains("[Attribution]: ad click, type 3"));
    EXPECT_FALSE(log->Contains(kAppKey));
    EXPECT_FALSE(log->Contains("1111111111111111"));
}

}  // namespace
