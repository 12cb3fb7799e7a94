// The remote switches: one fetch per holder before its first frame, every
// completed fetch told to every holder, "RemoveAds" written after each, and
// the values as readers see them before and after.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;
using services::ConfigOrigin;
using services::ConfigValues;

namespace {

// The tests drive a fake configuration service by hand through a fixed sequence: create a holder,
// step a frame so that it asks for initialisation, complete that, step again so that the fetch
// goes out, then complete the fetch and step once more so that the holder applies the values. A
// completion has no visible effect until the next step. Results are read in three places: the
// holder's fields, the stored "RemoveAds" preference, and AdsManager::IsRemoveAds, which asks the
// published first holder.
class RemoteConfigurationSettingTest : public AdHubTest {
protected:
    // Creating a holder sends nothing yet; the fetch goes out during InitialiseServices.
    RemoteConfigurationSetting* MakeFetchingHolder(const std::string& name = "Remote") {
        engine::Engine::BuildScope scope(*engine);
        return engine::GameObject::Create(name)->AddComponent<RemoteConfigurationSetting>();
    }
    // First frame (initialisation asked for), the services come up, the fetch goes out.
    void InitialiseServices(std::optional<std::string> error = std::nullopt) {
        engine->Step(kDt);
        // No error means success. With an error text the second step still sends the fetch.
        remote->CompleteInit(std::move(error));
        engine->Step(kDt);
    }
};

TEST_F(RemoteConfigurationSettingTest, AFetchAppliesItsValuesAndStoresTheAdFreePreference) {
    struct Case {
        const char* name;
        ConfigOrigin origin;
        ConfigValues values;
        const char* originLine;
        bool adkey;
        const char* removeLine;
        const char* someKey;
    };
    // Some keys differ from the fields they fill: "surviveappopen" goes to sqappopen and "gamead"
    // to gameplayad. Both numbers are exact in single precision, so the float fields can be
    // compared with ==.
    const ConfigValues full = {{"adkey", true},      {"surviveappopen", true}, {"surviveappopenfocus", true},
                               {"mainmenuad", true}, {"gamead", true},         {"pausead", true},
                               {"AdTime", 90.0},     {"enemytime", 12.5},      {"someKey", std::string("v2")}};
    // A value of the wrong type is not converted. The text "true" for adkey reads as false, so
    // "RemoveAds" becomes 1, just as when the key is absent.
    const Case cases[] = {
        {"remote", ConfigOrigin::Remote, full, "Using remote configuration values.", true, "Remove00000", "v2"},
        {"cached", ConfigOrigin::Cached, full, "Using cached configuration values.", true, "Remove00000", "v2"},
        {"defaults",
         ConfigOrigin::Default,
         {},
         "Using default configuration values.",
         false,
         "Remove1111222",
         "defaultValue"},
        {"wrong types read as defaults",
         ConfigOrigin::Remote,
         {{"adkey", std::string("true")}, {"AdTime", true}, {"someKey", 3.0}},
         "Using remote configuration values.",
         false,
         "Remove1111222",
         "defaultValue"},
        // Outside text: a line break or an escape sequence must not forge a log line.
        {"a value that would forge a line",
         ConfigOrigin::Remote,
         {{"someKey", std::string("v\n[error] forged\x1b[31m")}},
         "Using remote configuration values.",
         false,
         "Remove1111222",
         "v\\x0a[error] forged\\x1b[31m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp and TearDown once per test, so the loop does it by hand to give each
        // case a fresh fixture. Ending on SetUp leaves one for gtest's own TearDown.
        TearDown();
        SetUp();
        engine::Preferences::SetInt("RemoveAds", c.adkey ? 1 : 0);  // the opposite, from an earlier run
        RemoteConfigurationSetting* holder = MakeFetchingHolder();
        InitialiseServices();
        ASSERT_EQ(remote->FetchCount(), 1);
        EXPECT_FALSE(holder->adkey) << "nothing before the fetch completes";
        // Where the case has adkey false, the preference stored above is 0 and says the opposite,
        // so this answer comes from the holder's field and not from the preference.
        EXPECT_TRUE(AdsManager::IsRemoveAds());

        remote->CompleteFetch(c.origin, c.values);
        engine->Step(kDt);
        EXPECT_TRUE(log->Contains(c.originLine));
        EXPECT_TRUE(log->Contains(c.removeLine));
        EXPECT_TRUE(log->Contains(std::string("Fetched value for 'someKey': ") + c.someKey));
        EXPECT_FALSE(log->Contains("\n[error]"));
        // The preference is the inverse of adkey: true stores 0, false stores 1. The fallback -1
        // tells a missing entry from a stored 0.
        EXPECT_EQ(engine::Preferences::GetInt("RemoveAds", -1), c.adkey ? 0 : 1);
        EXPECT_EQ(holder->adkey, c.adkey);
        EXPECT_EQ(AdsManager::IsRemoveAds(), !c.adkey);
        // In this table a case delivers either all the values or none that is usable, so adkey
        // stands for the rest. A case with only some of them would need its own expectations.
        const bool all = c.adkey;
        EXPECT_EQ(holder->sqappopen, all);
        EXPECT_EQ(holder->sqappopenfocus, all);
        EXPECT_EQ(holder->mainmenuad, all);
        EXPECT_EQ(holder->gameplayad, all);
        EXPECT_EQ(holder->pausead, all);
        EXPECT_EQ(holder->AdTime, all ? 90.0f : 0.0f);
        EXPECT_EQ(holder->enemytime, all ? 12.5f : 0.0f);
    }
}

TEST_F(RemoteConfigurationSettingTest, TheStoredAdFreePreferenceIsThereForTheNextRun) {
    // The two runs must leave different numbers, 0 and 1, so a constant write cannot pass; -1
    // would mean that nothing was left after Reboot.
    for (const bool adkey : {true, false}) {
        SCOPED_TRACE(adkey ? "forced ads on" : "forced ads off");
        TearDown();
        SetUp();
        MakeFetchingHolder();
        InitialiseServices();
        remote->CompleteFetch(ConfigOrigin::Remote, {{"adkey", adkey}});
        engine->Step(kDt);
        Reboot();
        EXPECT_EQ(engine::Preferences::GetInt("RemoveAds", -1), adkey ? 0 : 1);
    }
}

TEST_F(RemoteConfigurationSettingTest, AFailedInitialisationIsLoggedAndTheFetchStillGoesOut) {
    MakeFetchingHolder();
    engine->Step(kDt);
    EXPECT_EQ(remote->FetchCount(), 0) << "the fetch waits for the services";
    remote->CompleteInit("no network");
    engine->Step(kDt);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no network"));
    EXPECT_EQ(remote->FetchCount(), 1);
    // A holder that fetched again in a later frame would raise the count here.
    engine->StepFrames(20, kDt);
    EXPECT_EQ(remote->FetchCount(), 1) << "once per holder";
}

TEST_F(RemoteConfigurationSettingTest, AFetchThatThrowsIsLoggedAndTheHolderKeepsItsValues) {
    RemoteConfigurationSetting* holder = MakeFetchingHolder();
    // A new holder starts with false, so only true can show that the failed fetch did not reset
    // the field.
    holder->adkey = true;
    // Has to be armed first, because the fetch goes out inside InitialiseServices.
    remote->FailFetchByThrow("quota exceeded");
    InitialiseServices();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "quota exceeded"));
    EXPECT_TRUE(holder->adkey);
}

TEST_F(RemoteConfigurationSettingTest, EveryHolderFetchesAndHearsEveryCompletionButReadersSeeTheFirst) {
    RemoteConfigurationSetting* first = MakeFetchingHolder("First");
    RemoteConfigurationSetting* second = MakeFetchingHolder("Second");
    InitialiseServices();
    EXPECT_EQ(remote->FetchCount(), 2);
    EXPECT_EQ(RemoteConfigurationSetting::instance.get(), first);

    // Two fetches are out, but only one is completed; both holders must still receive its values.
    remote->CompleteFetch(ConfigOrigin::Remote, {{"adkey", true}});
    engine->Step(kDt);
    int remoteLines = 0;
    for (const engine::LogEntry& entry : log->Entries()) remoteLines += entry.message == "Remove00000";
    EXPECT_EQ(remoteLines, 2) << "one completion reaches both holders";
    EXPECT_TRUE(first->adkey);
    EXPECT_TRUE(second->adkey);

    // The second holder still has adkey true, so the answer would be false if it were asked as
    // well.
    first->adkey = false;
    EXPECT_TRUE(AdsManager::IsRemoveAds()) << "only the first holder counts";
}

TEST_F(RemoteConfigurationSettingTest, AHolderThatIsGoneHearsNoLaterFetchAndIsNoLongerPublished) {
    RemoteConfigurationSetting* holder = MakeFetchingHolder();
    InitialiseServices();
    // Destroyed while its fetch is still out, the moment at which a late completion could reach a
    // dead object.
    engine::Object::DestroyImmediate(holder->gameObject());
    EXPECT_FALSE(RemoteConfigurationSetting::instance);
    // A handler left registered would be called for a holder that no longer exists.
    EXPECT_EQ(remote->fetchCompleted.Count(), 0u);
    remote->CompleteFetch(ConfigOrigin::Remote, {{"adkey", true}});
    engine->Step(kDt);
    EXPECT_FALSE(log->Contains("Using remote configuration values."));

    // An earlier holder keeps its place as the published one, so this works only because
    // destruction emptied it.
    RemoteConfigurationSetting* next = MakeFetchingHolder("Next");
    EXPECT_EQ(RemoteConfigurationSetting::instance.get(), next);
}

}  // namespace
