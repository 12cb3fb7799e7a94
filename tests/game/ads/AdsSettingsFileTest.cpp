// The hub's settings file: values reach the fields, a value of the wrong shape
// is named (never shown) and passed on, and the key can come from the
// environment.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game/ads/AdsSettingsFile.h"
#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;

namespace {

// The tests create a hub component, feed it a JSON file through LoadInto and then compare two
// results: the hub's fields and the entries of the fixture's log. LoadInto's return value tells a
// file that was used, even with bad members in it, from one that left the defaults alone.
// ApplyEnvironment is a separate step that runs after a load, so its key replaces the one from the
// file. No test here steps a frame, so the checks see what these calls leave behind at once. The
// key's variable belongs to the whole process and has to be removed after each test.
class AdsSettingsFileTest : public AdHubTest {
protected:
    void TearDown() override {
        // A key left in the environment would be seen by later tests of the same process. gtest
        // also runs TearDown after a failed ASSERT, and unsetting a variable that was never set
        // does no harm.
        unsetenv(AdsSettingsFile::kKeyVariable);
        AdHubTest::TearDown();
    }
    std::filesystem::path Write(const std::string& text) {
        std::filesystem::path file = dataDir / "ads.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller can read the file. A second call in the same test replaces the earlier
        // text.
        std::ofstream(file) << text;
        return file;
    }
    AdsManager* BareHub() {
        // The scope lives until the function returns, so both the object and its component are
        // created inside it.
        engine::Engine::BuildScope scope(*engine);
        return engine::GameObject::Create("Hub")->AddComponent<AdsManager>();
    }
    // Looks through entries of every level, so a secret in an info line is found too. It matches
    // any part of a message, so a very short or common text could be found by accident, and an
    // empty text matches any entry.
    bool LogMentions(const std::string& text) const {
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AdsSettingsFileTest, EveryMemberReachesItsField) {
    AdsManager* hub = BareHub();
    ASSERT_TRUE(AdsSettingsFile::LoadInto(*hub,
                                          Write(R"({
        "MaxSdkKey": ")" + kSdkKey + R"(", "ApplovinBannerId": ")" +
                                                kBanner + R"(",
        "ApplovinBannerId2": ")" + kBanner2 + R"(", "ApplovinMRecId": ")" +
                                                kMRec + R"(",
        "ApplovinInterstitialId": ")" + kInter + R"(", "ApplovinRewardedinterstitialId": ")" +
                                                kRewardedInter + R"(",
        "ApplovinRewarded": ")" + kRewarded + R"(", "ApplovinAppOpen": ")" +
                                                kAppOpen + R"(",
        "TestDevices": ["d1", "d2"], "isTestMode": true, "isShowBanner": true, "isShowBanner2": true,
        "_BannerPosition": "BottomCenter", "_BannerPosition2": "TopLeft", "_MRecPosition": "Centered",
        "IsRewardVideoShow": true, "IsShowLoading": true })")));
    EXPECT_EQ(hub->MaxSdkKey, kSdkKey);
    EXPECT_EQ(hub->ApplovinBannerId, kBanner);
    EXPECT_EQ(hub->ApplovinBannerId2, kBanner2);
    EXPECT_EQ(hub->ApplovinMRecId, kMRec);
    EXPECT_EQ(hub->ApplovinInterstitialId, kInter);
    EXPECT_EQ(hub->ApplovinRewardedinterstitialId, kRewardedInter);
    EXPECT_EQ(hub->ApplovinRewarded, kRewarded);
    EXPECT_EQ(hub->ApplovinAppOpen, kAppOpen);
    EXPECT_EQ(hub->TestDevices, (std::vector<std::string>{"d1", "d2"}));
    EXPECT_TRUE(hub->isTestMode && hub->isShowBanner && hub->isShowBanner2 && hub->IsRewardVideoShow &&
                hub->IsShowLoading);
    // Three different positions, so a value stored in the wrong one of these fields would show.
    EXPECT_EQ(hub->_BannerPosition, services::ViewPosition::BottomCenter);
    EXPECT_EQ(hub->_BannerPosition2, services::ViewPosition::TopLeft);
    EXPECT_EQ(hub->_MRecPosition, services::ViewPosition::Centered);
    // An unknown name is also a warning, so zero means that each name above was recognised and
    // each value accepted.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

TEST_F(AdsSettingsFileTest, ABadValueIsNamedNeverShownAndTheRestStillLoads) {
    struct Case {
        const char* name;
        std::string member;
        std::string secret;  // must never reach the log
        // True where a text of the wrong shape is still stored in its field; false where the value
        // cannot be turned into the field's type, so the default stays.
        bool passedOn;
    };
    const Case cases[] = {
        {"short key", R"("MaxSdkKey": "abc-123")", "abc-123", true},
        {"unit id not hexadecimal", R"("ApplovinInterstitialId": "zzzzzzzzzzzzzzzz")", "zzzzzzzzzzzzzzzz", true},
        {"unit id too long", R"("ApplovinRewarded": "33333333333333334")", "33333333333333334", true},
        {"flag of the wrong type", R"("isShowBanner": "yes")", "yes", false},
        {"unknown position", R"("_MRecPosition": "Nowhere")", "Nowhere", false},
        {"devices not texts", R"("TestDevices": ["d1", 7])", "d1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a warning from an earlier case could satisfy the checks of the next one.
        log->Clear();
        AdsManager* hub = BareHub();
        // A bad value does not make the file unusable: the result is still true, and the good
        // member beside it must be applied.
        ASSERT_TRUE(AdsSettingsFile::LoadInto(*hub, Write("{" + c.member + R"(, "IsShowLoading": true})")));
        // Cuts the name out of the JSON text. For "MaxSdkKey" the opening quote is at index 0 and
        // the closing one at 10, so nine characters from index 1 are taken.
        const std::string key = c.member.substr(1, c.member.find('"', 1) - 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "'" + key + "'"));
        EXPECT_FALSE(LogMentions(c.secret));
        EXPECT_TRUE(hub->IsShowLoading) << "the other members still load";
        if (c.passedOn) {
            // The hub is new in each case, so only the field named by the case can hold the text,
            // and one condition serves all three.
            EXPECT_TRUE(hub->MaxSdkKey == c.secret || hub->ApplovinInterstitialId == c.secret ||
                        hub->ApplovinRewarded == c.secret);
        }
        EXPECT_FALSE(hub->isShowBanner);
        EXPECT_EQ(hub->_MRecPosition, services::ViewPosition::BottomLeft);
        // One entry that is not a text rejects the whole list: from ["d1", 7] not even "d1" is
        // kept.
        EXPECT_TRUE(hub->TestDevices.empty());
    }
}

// A FIFO or a device is refused at once, never waited on: reading one would
// hold up the start, and the quit signals with it.
TEST_F(AdsSettingsFileTest, AMissingBrokenForeignOrUnreadableFileLeavesTheDefaults) {
    enum class Kind { Text, Missing, Folder, Fifo, TooLarge };
    struct Case {
        const char* name;
        Kind kind;
        std::string text;
        // The level grades the outcome: a missing file is only information, unusable content or an
        // unknown name is a warning, and a path that cannot be read as a settings file is an
        // error.
        engine::LogLevel level;
        std::string line;
        // What LoadInto returns. The unknown member is the one case with true, because its file is
        // a proper object even though nothing in it matches a field.
        bool used;
    };
    const Case cases[] = {
        {"missing", Kind::Missing, "", engine::LogLevel::Info, "no file at ", false},
        {"not JSON", Kind::Text, "{ \"isShowBanner\": tru", engine::LogLevel::Warning, "is not a JSON object", false},
        {"not an object", Kind::Text, "[true]", engine::LogLevel::Warning, "is not a JSON object", false},
        {"unknown member", Kind::Text, R"({"isShowBaner": true})", engine::LogLevel::Warning,
         "unknown setting 'isShowBaner' is ignored", true},
        {"a folder", Kind::Folder, "", engine::LogLevel::Error, ": it is a folder; the hub keeps its defaults", false},
        {"a FIFO", Kind::Fifo, "", engine::LogLevel::Error, ": it is not a regular file; the hub keeps its defaults",
         false},
        {"too large", Kind::TooLarge, "", engine::LogLevel::Error, ": it is larger than 1 MiB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // Each case has its own file name, so a folder or FIFO left by one case is not in the way
        // of the next.
        const std::filesystem::path file = dataDir / (std::string(c.name) + ".json");
        switch (c.kind) {
        case Kind::Text:
            std::ofstream(file) << c.text;
            break;
        case Kind::Missing:
            break;
        case Kind::Folder:
            std::filesystem::create_directory(file);
            break;
        case Kind::Fifo:
            // Nothing opens the other end, so a plain blocking open in the loader would hang this
            // test instead of failing it. If the FIFO could not be made, the case would turn into
            // the missing file, hence the ASSERT.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            break;
        // The spaces alone fill 1 MiB (1,048,576 bytes) and the JSON around them adds 22 more,
        // just over the limit. The flag is true in the text, so the check for false at the end
        // shows that none of it was applied.
        case Kind::TooLarge:
            // Valid JSON, only too much of it.
            std::ofstream(file) << "{\"isShowBanner\": true" << std::string(1024 * 1024, ' ') << "}";
            break;
        }
        AdsManager* hub = BareHub();
        EXPECT_EQ(AdsSettingsFile::LoadInto(*hub, file), c.used);
        // Exactly one entry of that level: a refusal is reported once.
        EXPECT_EQ(log->Count(c.level), 1);
        EXPECT_TRUE(log->Contains(c.level, c.line));
        EXPECT_FALSE(hub->isShowBanner);
    }
}

// A name from the file is outside text: a line break or an escape sequence in
// it must not reach the log raw, where it could forge a line of its own.
TEST_F(AdsSettingsFileTest, UnknownNamesAreLoggedEscaped) {
    AdsManager* hub = BareHub();
    ASSERT_TRUE(AdsSettingsFile::LoadInto(
        *hub, Write(R"({"x\n[error] forged\u001b[2J": 1, "adMobMediation": {"y\r\\z": true}})")));
    // The decoded line break (0x0a) and escape (0x1b) each appear as four visible characters.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "unknown setting 'x\\x0a[error] forged\\x1b[2J' is ignored"));
    // A nested name carries its parent's name and a dot. The backslash is doubled, so a name
    // holding the literal text \x0a cannot be mistaken for an escaped line break.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "unknown setting 'adMobMediation.y\\x0d\\\\z' is ignored"));
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and fail
    // the comparison.
    for (const engine::LogEntry& entry : log->Entries())
        for (char c : entry.message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << entry.message;
}

TEST_F(AdsSettingsFileTest, TheEnvironmentsKeyWinsAndIsNeverLogged) {
    AdsManager* hub = BareHub();
    // The file's key goes in first, so the check below proves a replacement and not just a first
    // assignment.
    AdsSettingsFile::LoadInto(*hub, Write(R"({"MaxSdkKey": ")" + kSdkKey + R"("})"));
    const std::string fromEnvironment(86, 'E');
    setenv(AdsSettingsFile::kKeyVariable, fromEnvironment.c_str(), 1);
    AdsSettingsFile::ApplyEnvironment(*hub);
    EXPECT_EQ(hub->MaxSdkKey, fromEnvironment);

    setenv(AdsSettingsFile::kKeyVariable, "short", 1);
    AdsSettingsFile::ApplyEnvironment(*hub);
    // A key of the wrong shape is passed on from the environment as it is from the file; the
    // warning names the variable, not the value.
    EXPECT_EQ(hub->MaxSdkKey, "short");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, AdsSettingsFile::kKeyVariable));
    EXPECT_FALSE(LogMentions("short"));
    EXPECT_FALSE(LogMentions(fromEnvironment));
}

TEST_F(AdsSettingsFileTest, TheSecondaryNetworksRecordIsReadMemberByMemberAndBadOnesAreNamedOnly) {
    AdsManager* hub = BareHub();
    ASSERT_TRUE(AdsSettingsFile::LoadInto(*hub, Write(R"({"adMobMediation": {
        "isAdAdmobTestAds": true, "AdmobBanner_1_AdsPosition": "AdaptiveBottom",
        "AdmobBanner_2_AdsPosition": "TopSmartBanner", "AdmobMRecPosition": "TopRight",
        "isAdMobBannerShowing1": true, "AdMobBannerId_1": "unit-b1", "isAdMobAppOpenShowing": true,
        "AdMobAppOpen": "unit-open", "TestInterstitalID": "unit-test-inter",
        "isAdMobRewardedShowing": "yes", "AdMobRewardedid": 7, "AdmobMRecPositon": "TopLeft" }})")));
    const AdMobMediation& admob = hub->adMobMediation;
    EXPECT_TRUE(admob.isAdAdmobTestAds);
    EXPECT_EQ(admob.AdmobBanner_1_AdsPosition, AdmobBannerPosition::AdaptiveBottom);
    EXPECT_EQ(admob.AdmobBanner_2_AdsPosition, AdmobBannerPosition::TopSmartBanner);
    EXPECT_EQ(admob.AdmobMRecPosition, MRecAdsPosition::TopRight);
    EXPECT_TRUE(admob.isAdMobBannerShowing1);
    EXPECT_EQ(admob.AdMobBannerId_1, "unit-b1");
    EXPECT_TRUE(admob.isAdMobAppOpenShowing);
    EXPECT_EQ(admob.AdMobAppOpen, "unit-open");
    // Follows from isAdAdmobTestAds being true.
    EXPECT_EQ(admob.InterstitialUnit(), "unit-test-inter") << "test mode loads the test unit";
    EXPECT_FALSE(admob.isAdMobRewardedShowing);
    // The number 7 is not converted to the text "7"; the field stays empty.
    EXPECT_TRUE(admob.AdMobRewardedid.empty());
    // One each for the flag given as text, the id given as a number and the unknown name
    // AdmobMRecPositon. That name lacks an "i", so its TopLeft must not replace the TopRight
    // checked above.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "adMobMediation.isAdMobRewardedShowing"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "adMobMediation.AdMobRewardedid"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "adMobMediation.AdmobMRecPositon"));
    // The ids written above share this prefix, so one search covers them.
    EXPECT_FALSE(LogMentions("unit-"));
}

TEST_F(AdsSettingsFileTest, TheShippedFileHasEmptyPlaceholdersAndLoadsCleanly) {
    AdsManager* hub = BareHub();
    ASSERT_TRUE(AdsSettingsFile::LoadInto(*hub, std::filesystem::path(VELTRANE_SOURCE_DIR) / "config/ads.json"));
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(hub->MaxSdkKey.empty());
    EXPECT_TRUE(hub->ApplovinInterstitialId.empty());
    EXPECT_TRUE(hub->adMobMediation.AdMobInterstitialId.empty());
}

}  // namespace
