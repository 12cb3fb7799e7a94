// The reporters' settings file: the app key from the file or the environment,
// shape-checked and never echoed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game/analytics/AnalyticsSettingsFile.h"
#include "game/analytics/SolarEngineMMP.h"
#include "tests/game/analytics/ReporterFixture.h"

namespace {

using AnalyticsSettingsFileTest = analytics_testing::ReporterTest;

// LoadInto returns whether the file held a usable object, not whether the key was good. A badly
// shaped key is still stored and true is returned, with one warning that must not contain the key.
TEST_F(AnalyticsSettingsFileTest, ReadsTheAppKeyAndWarnsAboutABadOneByNameOnly) {
    struct Case {
        std::string text;
        std::string key;
        bool loaded;
        int warnings;
    };
    // Upper-case hex digits draw a warning, and so does "secret-key-value", which also has 16
    // characters, so length alone is not enough. A number leaves the key empty, an unknown member
    // costs one warning but keeps the key, and an array or broken JSON loads nothing.
    const Case cases[] = {
        {R"({"AppKey": "0123456789abcdef"})", "0123456789abcdef", true, 0},
        {R"({"AppKey": ""})", "", true, 0},
        {R"({"AppKey": "0123456789ABCDEF"})", "0123456789ABCDEF", true, 1},
        {R"({"AppKey": "secret-key-value"})", "secret-key-value", true, 1},
        {R"({"AppKey": 12})", "", true, 1},
        {R"({"AppKey": "0123456789abcdef", "Other": 1})", "0123456789abcdef", true, 1},
        {R"([1, 2])", "", false, 1},
        {R"({"AppKey": )", "", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log->Clear();
        const std::filesystem::path file = dataDir / "analytics.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadInto opens the file. Each case overwrites the previous one.
        std::ofstream(file) << c.text;
        SolarEngineMMP* reporter = Make<SolarEngineMMP>("SolarEngineMMP");
        EXPECT_EQ(AnalyticsSettingsFile::LoadInto(*reporter, file), c.loaded);
        EXPECT_EQ(reporter->AppKey, c.key);
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), c.warnings);
        if (!c.key.empty()) {
            EXPECT_FALSE(log->Contains(c.key));
        }
    }
    SolarEngineMMP* reporter = Make<SolarEngineMMP>("Defaults");
    EXPECT_FALSE(AnalyticsSettingsFile::LoadInto(*reporter, dataDir / "missing.json"));
    // The log was last cleared for the final table row, so the 1 is that row's warning and the
    // missing file added none.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1) << "a missing file is no warning";
}

TEST_F(AnalyticsSettingsFileTest, TheEnvironmentsKeyWinsOverTheFile) {
    SolarEngineMMP* reporter = Make<SolarEngineMMP>("SolarEngineMMP");
    reporter->AppKey = "0123456789abcdef";
    AnalyticsSettingsFile::ApplyEnvironment(*reporter);
    EXPECT_EQ(reporter->AppKey, "0123456789abcdef") << "unset: the file's key stays";
    ::setenv(AnalyticsSettingsFile::kAppKeyVariable, "fedcba9876543210", 1);
    // The environment is applied after the file's key is in place and replaces it. The variable is
    // removed right afterwards because it belongs to the process and would otherwise reach later
    // tests.
    AnalyticsSettingsFile::ApplyEnvironment(*reporter);
    ::unsetenv(AnalyticsSettingsFile::kAppKeyVariable);
    EXPECT_EQ(reporter->AppKey, "fedcba9876543210");
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

}  // namespace
