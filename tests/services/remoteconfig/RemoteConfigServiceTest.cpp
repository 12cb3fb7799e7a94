// Remote configuration stand-ins: typed values with defaults, the offline
// default's local file, and the fake's global completion event.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/core/ServiceDelivery.h"
#include "services/core/ServiceError.h"
#include "services/remoteconfig/FakeRemoteConfigService.h"
#include "services/remoteconfig/OfflineRemoteConfigService.h"
#include "tests/fixtures/EngineTest.h"

using services::ConfigOrigin;
using services::ConfigValues;

namespace {

using RemoteConfigServiceTest = testing_support::EngineTest;

// One JSON object holds a boolean, a number, a string and an array, so each getter can be asked
// for a key of its own type, a key of another type and a key that is absent. Each fallback differs
// from what a conversion would give, so a silent conversion fails the test.
TEST_F(RemoteConfigServiceTest, TypedGettersFallBackToTheirDefaultOnAMissingOrWrongTypedKey) {
    const ConfigValues values =
        ConfigValues::FromJson(nlohmann::json::parse(R"({"flag": true, "number": 2.5, "text": "hi", "list": [1]})"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "'list'"));
    // The returned values are dropped because only the warning matters. The JSON parser turns the
    // escapes into a real newline and a real escape character in the key, and the log must show
    // them as \x0a and \x1b, keeping the entry on one line.
    ConfigValues::FromJson(nlohmann::json::parse(R"({"a\nb\u001b[1m": null})"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the value of 'a\\x0ab\\x1b[1m' is not")) << "escaped";
    EXPECT_TRUE(values.GetBool("flag", false));
    // 2.5 is not zero, so a truthiness conversion would give true here.
    EXPECT_FALSE(values.GetBool("number", false));
    EXPECT_FALSE(values.GetBool("missing", false));
    EXPECT_EQ(values.GetFloat("number", 0), 2.5f);
    // A converted true would give 1, which the fallback of -1 tells apart.
    EXPECT_EQ(values.GetFloat("flag", -1), -1.0f);
    EXPECT_EQ(values.GetFloat("text", -1), -1.0f);
    EXPECT_EQ(values.GetString("text", "d"), "hi");
    EXPECT_EQ(values.GetString("number", "d"), "d");
    EXPECT_EQ(values.GetString("list", "d"), "d");
}

TEST_F(RemoteConfigServiceTest, TheOfflineServiceServesTheLocalFileAsCachedElseDefaults) {
    // A FIFO is refused at once, never waited on (that would hold up the
    // start, and the quit signals with it).
    enum class Kind { Missing, Text, Fifo };
    struct Case {
        const char* name;
        Kind kind;
        std::string text;
        ConfigOrigin origin;
        bool adkey;
        // Text the log must contain after the read; empty means that nothing at all may be logged.
        std::string line;
    };
    // The padding sits inside the object, so the text stays valid JSON and only its size, 15 bytes
    // over kMaxFileBytes, can get it refused. Were it read, adkey would be true and the origin
    // Cached.
    const std::string tooLarge =
        R"({"adkey": true)" + std::string(services::OfflineRemoteConfigService::kMaxFileBytes, ' ') + "}";
    const Case cases[] = {
        {"no file", Kind::Missing, "", ConfigOrigin::Default, false, "no file at "},
        {"local values", Kind::Text, R"({"adkey": true})", ConfigOrigin::Cached, true, ""},
        {"broken file", Kind::Text, "{adkey", ConfigOrigin::Default, false, "is not valid JSON"},
        {"a FIFO", Kind::Fifo, "", ConfigOrigin::Default, false, ": it is not a regular file"},
        {"too large", Kind::Text, tooLarge, ConfigOrigin::Default, false, ": it is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log outlives each case, so an earlier case's entries would otherwise break the empty
        // check or satisfy a later match.
        log->Clear();
        std::filesystem::path path = dataDir / (std::string(c.name) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the read below.
        if (c.kind == Kind::Text) std::ofstream(path) << c.text;
        if (c.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        services::OfflineRemoteConfigService service(services::OfflineRemoteConfigService::ReadLocalValues(path));
        if (c.line.empty()) {
            EXPECT_TRUE(log->Entries().empty());
        } else {
            EXPECT_TRUE(log->Contains("Remote configuration: ")) << "the file is named";
            EXPECT_TRUE(log->Contains(c.line));
        }
        bool initialised = false;
        // Becomes true only when the callback runs without an error.
        service.InitializeServices([&](std::optional<std::string> error) { initialised = !error; });
        std::vector<ConfigOrigin> origins;
        service.fetchCompleted.Add([&](const services::ConfigResponse& r) { origins.push_back(r.requestOrigin); });
        service.FetchConfigs({}, {});
        // Neither call may answer from within itself; both answers wait for the engine step below.
        EXPECT_FALSE(initialised);
        EXPECT_TRUE(origins.empty());
        engine->Step(0.25f);
        EXPECT_TRUE(initialised);
        // Comparing the whole list also proves that the fetch completed exactly once.
        EXPECT_EQ(origins, std::vector<ConfigOrigin>{c.origin});
        EXPECT_EQ(service.GetBool("adkey", false), c.adkey);
    }
}

TEST_F(RemoteConfigServiceTest, TheFakeTellsEverySubscriberOfEveryCompletionAndCanThrow) {
    services::FakeRemoteConfigService fake;
    int heard = 0;
    fake.fetchCompleted.Add([&](const services::ConfigResponse&) { ++heard; });
    fake.fetchCompleted.Add([&](const services::ConfigResponse&) { ++heard; });
    fake.FetchConfigs({}, {});
    fake.CompleteFetch(ConfigOrigin::Remote, {{"adkey", true}});
    fake.CompleteFetch(ConfigOrigin::Cached, {});
    EXPECT_FALSE(fake.GetBool("adkey", false)) << "the values arrive with the completion";
    services::ServiceDelivery::DeliverPending();
    // Two subscribers each hear two completions, although FetchConfigs ran once.
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(fake.FetchCount(), 1);

    fake.FailFetchByThrow("boom");
    EXPECT_THROW(fake.FetchConfigs({}, {}), services::ServiceError);
    EXPECT_NO_THROW(fake.FetchConfigs({}, {})) << "only the next fetch throws";

    std::vector<std::optional<std::string>> answers;
    fake.InitializeServices([&](std::optional<std::string> e) { answers.push_back(e); });
    fake.InitializeServices([&](std::optional<std::string> e) { answers.push_back(e); });
    // One completion answers both pending initialisations, again only at delivery.
    fake.CompleteInit("offline");
    EXPECT_TRUE(answers.empty());
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"offline", "offline"}));
}

}  // namespace
