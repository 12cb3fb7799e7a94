// Remote configuration stand-ins: typed values with defaults, the offline
// default's local file, and the fake's global completion event.

#include <gtest/gtest.h>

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

// These tests cover configuration values from parsing to delivery. ConfigValues turns JSON into
// typed lookups that return the caller's default when a key does not fit, and both services answer
// through the same kind of getter. The offline service gets its values when it is built and
// reports them on an engine step, while the fake waits for CompleteFetch or CompleteInit and then
// for DeliverPending. Subscribers must be added before the delivery they are to hear.
TEST_F(RemoteConfigServiceTest, TypedGettersFallBackToTheirDefaultOnAMissingOrWrongTypedKey) {
    const ConfigValues values =
        ConfigValues::FromJson(nlohmann::json::parse(R"({"flag": true, "number": 2.5, "text": "hi", "list": [1]})"));
    // The array is neither a flag, a number nor text, so it is reported by key while the other
    // three entries stay readable.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "'list'"));
    EXPECT_TRUE(values.GetBool("flag", false));
    EXPECT_FALSE(values.GetBool("number", false));
    EXPECT_FALSE(values.GetBool("missing", false));
    EXPECT_EQ(values.GetFloat("number", 0), 2.5f);
    // A default of -1 tells a fallback apart from a conversion, since true turned into a number
    // would give 1.
    EXPECT_EQ(values.GetFloat("flag", -1), -1.0f);
    EXPECT_EQ(values.GetFloat("text", -1), -1.0f);
    EXPECT_EQ(values.GetString("text", "d"), "hi");
    EXPECT_EQ(values.GetString("number", "d"), "d");
    EXPECT_EQ(values.GetString("list", "d"), "d");
}

TEST_F(RemoteConfigServiceTest, TheOfflineServiceServesTheLocalFileAsCachedElseDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        ConfigOrigin origin;
        bool adkey;
    };
    // Text that does not parse ends up like a missing file: "{adkey" gives origin Default and the
    // getter's own false.
    const Case cases[] = {
        {"no file", std::nullopt, ConfigOrigin::Default, false},
        {"local values", std::string(R"({"adkey": true})"), ConfigOrigin::Cached, true},
        {"broken file", std::string("{adkey"), ConfigOrigin::Default, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own file name, so "no file" cannot pick up what another case wrote.
        std::filesystem::path path = dataDir / (std::string(c.name) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ReadLocalValues opens the path.
        if (c.file) std::ofstream(path) << *c.file;
        services::OfflineRemoteConfigService service(services::OfflineRemoteConfigService::ReadLocalValues(path));
        bool initialised = false;
        service.InitializeServices([&](std::optional<std::string> error) { initialised = !error; });
        std::vector<ConfigOrigin> origins;
        service.fetchCompleted.Add([&](const services::ConfigResponse& r) { origins.push_back(r.requestOrigin); });
        service.FetchConfigs({}, {});
        EXPECT_FALSE(initialised);
        EXPECT_TRUE(origins.empty());
        engine->Step(0.25f);
        EXPECT_TRUE(initialised);
        // Comparing whole vectors also proves that one fetch raised exactly one completion.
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
    // A second completion needs no second fetch: two subscribers times two completions make the
    // four calls heard, while FetchCount stays at 1.
    fake.CompleteFetch(ConfigOrigin::Cached, {});
    EXPECT_FALSE(fake.GetBool("adkey", false)) << "the values arrive with the completion";
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(fake.FetchCount(), 1);

    // The failure is armed for one call and comes out of FetchConfigs itself, not through
    // fetchCompleted.
    fake.FailFetchByThrow("boom");
    EXPECT_THROW(fake.FetchConfigs({}, {}), services::ServiceError);
    EXPECT_NO_THROW(fake.FetchConfigs({}, {})) << "only the next fetch throws";

    std::vector<std::optional<std::string>> answers;
    fake.InitializeServices([&](std::optional<std::string> e) { answers.push_back(e); });
    fake.InitializeServices([&](std::optional<std::string> e) { answers.push_back(e); });
    // A single completion answers both waiting callers, each with the same error text, and again
    // only on delivery.
    fake.CompleteInit("offline");
    EXPECT_TRUE(answers.empty());
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"offline", "offline"}));
}

}  // namespace
