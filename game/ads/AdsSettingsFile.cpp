/*
 * Fills the ad hub and the consent screen from one JSON settings document, and lets an environment
 * variable replace the hub's key. LoadInto walks the top-level members and sends each through
 * ReadMember, which picks the hub field by name and hands it to a reader for its type; the
 * adMobMediation object goes one level deeper in the same way. A value of the wrong type leaves
 * its field as it was, while a text of unexpected shape is stored with a warning. LoadLinksInto
 * reads the same kind of document but takes just the two link members. Warnings written here name
 * the key and the expected form, not the value found.
 */
#include "game/ads/AdsSettingsFile.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/ads/AdsConsentFirstController.h"
#include "game/ads/AdsManager.h"
#include "game/core/utils/SettingsDocument.h"

namespace {

constexpr const char* kLogPrefix = "Ads settings: ";
// Both lengths are also spelled out in the warning texts passed to WarnMalformed, so a change here
// needs the same change there.
constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kUnitIdLength = 16;

// The array size must equal the number of rows. A larger size would still compile but leave rows
// with a null name, and the lookup compares that name with a std::string, which must not be given
// null.
constexpr std::array<std::pair<const char*, services::ViewPosition>, 9> kPositions{{
    {"TopLeft", services::ViewPosition::TopLeft},
    {"TopCenter", services::ViewPosition::TopCenter},
    {"TopRight", services::ViewPosition::TopRight},
    {"Centered", services::ViewPosition::Centered},
    {"CenterLeft", services::ViewPosition::CenterLeft},
    {"CenterRight", services::ViewPosition::CenterRight},
    {"BottomLeft", services::ViewPosition::BottomLeft},
    {"BottomCenter", services::ViewPosition::BottomCenter},
    {"BottomRight", services::ViewPosition::BottomRight},
}};

// The message holds only if the caller leaves its target untouched, so readers check the type
// before they assign. "Default" here means whatever the field held before the read.
void WarnWrongType(const std::string& key, const char* expected) {
    engine::Log::Warning(std::string(kLogPrefix) + "'" + key + "' must be " + expected + "; the default is kept");
}

// For texts that have already been stored: unlike a wrong type, a wrong shape does not stop the
// value from being used.
void WarnMalformed(const std::string& key, const char* shape) {
    engine::Log::Warning(std::string(kLogPrefix) + "'" + key + "' is not " + shape + "; it is used as it is");
}

bool ReadBool(const std::string& key, const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) {
        WarnWrongType(key, "true or false");
        return false;
    }
    out = value.get<bool>();
    return true;
}

// A value that is not a string and a string that matches no row both end at the same warning. The
// match is exact and case-sensitive: "TopCenter" is found, "topcenter" is not and keeps the old
// position.
void ReadPosition(const std::string& key, const nlohmann::json& value, services::ViewPosition& out) {
    if (value.is_string())
        for (const auto& [name, position] : kPositions)
            if (value.get<std::string>() == name) {
                out = position;
                return;
            }
    WarnWrongType(key, "a view position such as \"TopCenter\"");
}

// Strings that are secrets or identifiers: shape-checked, never echoed.
void ReadUnitId(const std::string& key, const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        WarnWrongType(key, "a text");
        return;
    }
    out = value.get<std::string>();
    // An empty text is accepted silently, as a unit left unset. The test has to come first because
    // the shape check refuses an empty text for its length.
    if (!out.empty() && !AdsSettingsFile::IsWellFormedUnitId(out)) WarnMalformed(key, "16 hexadecimal digits");
}

void ReadSdkKey(const std::string& key, const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        WarnWrongType(key, "a text");
        return;
    }
    out = value.get<std::string>();
    if (!out.empty() && !AdsSettingsFile::IsWellFormedSdkKey(out))
        WarnMalformed(key, "86 letters, digits or underscores");
}

// The list is replaced whole or not at all. Items gather in a local vector, so with ["a", 5] the
// second item ends the read and the hub keeps its earlier list instead of just "a". An empty array
// is valid and clears the list.
void ReadDevices(const std::string& key, const nlohmann::json& value, std::vector<std::string>& out) {
    if (!value.is_array()) {
        WarnWrongType(key, "a list of texts");
        return;
    }
    std::vector<std::string> devices;
    for (const nlohmann::json& item : value) {
        if (!item.is_string()) {
            WarnWrongType(key, "a list of texts");
            return;
        }
        devices.push_back(item.get<std::string>());
    }
    out = std::move(devices);
}

// Some names, such as "TopCenter", also occur in kPositions but map to a different enum here, so
// the two tables are not interchangeable.
constexpr std::array<std::pair<const char*, AdmobBannerPosition>, 14> kBannerPositions{{
    {"TopSmartBanner", AdmobBannerPosition::TopSmartBanner},
    {"BottomSmartBanner", AdmobBannerPosition::BottomSmartBanner},
    {"TopCenter", AdmobBannerPosition::TopCenter},
    {"TopRight", AdmobBannerPosition::TopRight},
    {"TopLeft", AdmobBannerPosition::TopLeft},
    {"BottomCenter", AdmobBannerPosition::BottomCenter},
    {"BottomRight", AdmobBannerPosition::BottomRight},
    {"BottomLeft", AdmobBannerPosition::BottomLeft},
    {"AdaptiveTop", AdmobBannerPosition::AdaptiveTop},
    {"AdaptiveTopLeft", AdmobBannerPosition::AdaptiveTopLeft},
    {"AdaptiveTopRight", AdmobBannerPosition::AdaptiveTopRight},
    {"AdaptiveBottom", AdmobBannerPosition::AdaptiveBottom},
    {"AdaptiveBottomLeft", AdmobBannerPosition::AdaptiveBottomLeft},
    {"AdaptiveBottomRight", AdmobBannerPosition::AdaptiveBottomRight},
}};

constexpr std::array<std::pair<const char*, MRecAdsPosition>, 4> kMRecPositions{{
    {"TopLeft", MRecAdsPosition::TopLeft},
    {"TopRight", MRecAdsPosition::TopRight},
    {"BottomLeft", MRecAdsPosition::BottomLeft},
    {"BottomRight", MRecAdsPosition::BottomRight},
}};

// The enum type and the row count are deduced from the table, so one function serves both the
// 14-row and the 4-row table, and passing a table of the wrong enum for the field fails to
// compile.
template <class Position, std::size_t N>
void ReadNamed(const std::string& key, const nlohmann::json& value,
               const std::array<std::pair<const char*, Position>, N>& names, Position& out) {
    if (value.is_string())
        for (const auto& [name, position] : names)
            if (value.get<std::string>() == name) {
                out = position;
                return;
            }
    WarnWrongType(key, "a position name");
}

// The secondary network's unit ids have no fixed shape: only the type is checked.
void ReadText(const std::string& key, const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        WarnWrongType(key, "a text");
        return;
    }
    out = value.get<std::string>();
}

// Matching uses the bare member name; the dotted key exists for the messages, so a bad value is
// reported as, for example, 'adMobMediation.TestAppId'.
void ReadAdmobMember(AdMobMediation& settings, const std::string& name, const nlohmann::json& value) {
    const std::string key = "adMobMediation." + name;
    // ReadBool returns whether it stored a value. The cast to void drops that result and lets the
    // call and the return share one statement.
    if (name == "isAdAdmobTestAds") return void(ReadBool(key, value, settings.isAdAdmobTestAds));
    if (name == "AdmobBanner_1_AdsPosition")
        return ReadNamed(key, value, kBannerPositions, settings.AdmobBanner_1_AdsPosition);
    if (name == "AdmobBanner_2_AdsPosition")
        return ReadNamed(key, value, kBannerPositions, settings.AdmobBanner_2_AdsPosition);
    if (name == "AdmobMRecPosition") return ReadNamed(key, value, kMRecPositions, settings.AdmobMRecPosition);
    // The tables hold pointers into this settings object, so they are rebuilt on each call and
    // cannot be static constants like the position tables.
    const std::array<std::pair<const char*, bool*>, 7> switches{{
        {"isAdMobBannerShowing1", &settings.isAdMobBannerShowing1},
        {"isAdMobBannerShowing2", &settings.isAdMobBannerShowing2},
        {"isAdMobMRecShowing", &settings.isAdMobMRecShowing},
        {"isAdMobInterstitialShowing", &settings.isAdMobInterstitialShowing},
        {"isAdMobRewardedinterstitialShowing", &settings.isAdMobRewardedinterstitialShowing},
        {"isAdMobRewardedShowing", &settings.isAdMobRewardedShowing},
        {"isAdMobAppOpenShowing", &settings.isAdMobAppOpenShowing},
    }};
    for (const auto& [field, target] : switches)
        if (name == field) return void(ReadBool(key, value, *target));
    const std::array<std::pair<const char*, std::string*>, 14> texts{{
        {"AdMobBannerId_1", &settings.AdMobBannerId_1},
        {"AdMobBannerId_2", &settings.AdMobBannerId_2},
        {"AdMobMRecId", &settings.AdMobMRecId},
        {"AdMobInterstitialId", &settings.AdMobInterstitialId},
        {"AdMobRewardedinterstitialId", &settings.AdMobRewardedinterstitialId},
        {"AdMobRewardedid", &settings.AdMobRewardedid},
        {"AdMobAppOpen", &settings.AdMobAppOpen},
        {"TestAppId", &settings.TestAppId},
        {"TestBannerID", &settings.TestBannerID},
        {"TestMediumRectangleID", &settings.TestMediumRectangleID},
        {"TestAppOpenID", &settings.TestAppOpenID},
        {"TestInterstitalID", &settings.TestInterstitalID},
        {"TestRewardedID", &settings.TestRewardedID},
        {"TestRewardedInterstitialID", &settings.TestRewardedInterstitialID},
    }};
    for (const auto& [field, target] : texts)
        if (name == field) return ReadText(key, value, *target);
    Veltrane::SettingsDocument::WarnUnknown(kLogPrefix, key);
}

// Members absent from the object keep their values, since only those present are visited.
void ReadAdmob(AdMobMediation& settings, const nlohmann::json& value) {
    if (!value.is_object()) {
        WarnWrongType("adMobMediation", "an object");
        return;
    }
    for (const auto& [name, member] : value.items()) ReadAdmobMember(settings, name, member);
}

// The links live in the same document as the hub's settings. ReadMember skips them by this test;
// otherwise they would reach its unknown-key warning.
bool IsLinkSetting(const std::string& key) { return key == "PrivacyLink" || key == "MoreAppsLink"; }

// A new hub setting needs its own line here, with the reader for its type; without one its key
// falls through to the unknown-key warning and the field stays unchanged.
void ReadMember(AdsManager& hub, const std::string& key, const nlohmann::json& value) {
    if (IsLinkSetting(key)) return;  // the consent screen's
    if (key == "adMobMediation") return ReadAdmob(hub.adMobMediation, value);
    if (key == "MaxSdkKey") return ReadSdkKey(key, value, hub.MaxSdkKey);
    if (key == "ApplovinBannerId") return ReadUnitId(key, value, hub.ApplovinBannerId);
    if (key == "ApplovinBannerId2") return ReadUnitId(key, value, hub.ApplovinBannerId2);
    if (key == "ApplovinMRecId") return ReadUnitId(key, value, hub.ApplovinMRecId);
    if (key == "ApplovinInterstitialId") return ReadUnitId(key, value, hub.ApplovinInterstitialId);
    if (key == "ApplovinRewardedinterstitialId") return ReadUnitId(key, value, hub.ApplovinRewardedinterstitialId);
    if (key == "ApplovinRewarded") return ReadUnitId(key, value, hub.ApplovinRewarded);
    if (key == "ApplovinAppOpen") return ReadUnitId(key, value, hub.ApplovinAppOpen);
    if (key == "TestDevices") return ReadDevices(key, value, hub.TestDevices);
    if (key == "isTestMode") return void(ReadBool(key, value, hub.isTestMode));
    if (key == "isShowBanner") return void(ReadBool(key, value, hub.isShowBanner));
    if (key == "isShowBanner2") return void(ReadBool(key, value, hub.isShowBanner2));
    if (key == "IsRewardVideoShow") return void(ReadBool(key, value, hub.IsRewardVideoShow));
    if (key == "IsShowLoading") return void(ReadBool(key, value, hub.IsShowLoading));
    if (key == "_BannerPosition") return ReadPosition(key, value, hub._BannerPosition);
    if (key == "_BannerPosition2") return ReadPosition(key, value, hub._BannerPosition2);
    if (key == "_MRecPosition") return ReadPosition(key, value, hub._MRecPosition);
    Veltrane::SettingsDocument::WarnUnknown(kLogPrefix, key);
}

}  // namespace

// The environment variable wins over the settings folder. One that is set but empty counts as
// unset, and the null test must come before the first character is read.
std::filesystem::path AdsSettingsFile::DefaultPath() {
    const char* path = std::getenv(kPathVariable);
    if (path != nullptr && *path != '\0') return path;
    return engine::Application::SettingsPath() / kFileName;
}

// The result tells whether a document could be read, not whether each member was accepted: a file
// with one mistyped setting still returns true, with the other settings applied. On false the hub
// is untouched.
bool AdsSettingsFile::LoadInto(AdsManager& hub, const std::filesystem::path& file) {
    const nlohmann::json document = Veltrane::SettingsDocument::Read(file, kLogPrefix, "the hub keeps its defaults");
    if (document.is_discarded()) return false;
    // items() refers to the document it iterates, so the document is kept in a named local that
    // outlives the loop.
    for (const auto& [key, value] : document.items()) ReadMember(hub, key, value);
    return true;
}

// Looks up its two members directly instead of walking the document, so the hub's settings are
// passed over without unknown-key warnings. A missing link is no error and keeps the screen's
// value.
bool AdsSettingsFile::LoadLinksInto(AdsConsentFirstController& screen, const std::filesystem::path& file) {
    const nlohmann::json document =
        Veltrane::SettingsDocument::Read(file, kLogPrefix, "the consent screen keeps its defaults");
    if (document.is_discarded()) return false;
    if (auto it = document.find("PrivacyLink"); it != document.end()) ReadText("PrivacyLink", *it, screen.PrivacyLink);
    if (auto it = document.find("MoreAppsLink"); it != document.end())
        ReadText("MoreAppsLink", *it, screen.MoreAppsLink);
    return true;
}

// Overwrites the key unconditionally once the variable has text, so it must run after LoadInto to
// take precedence; in the other order a key in the file would replace it. A key of the wrong shape
// is still used, and the warning names the variable.
void AdsSettingsFile::ApplyEnvironment(AdsManager& hub) {
    const char* key = std::getenv(kKeyVariable);
    if (key == nullptr || *key == '\0') return;
    hub.MaxSdkKey = key;
    if (!IsWellFormedSdkKey(hub.MaxSdkKey)) WarnMalformed(kKeyVariable, "86 letters, digits or underscores");
}

bool AdsSettingsFile::IsWellFormedSdkKey(std::string_view key) {
    if (key.size() != kSdkKeyLength) return false;
    // The cast matters: isalnum and isxdigit are undefined for negative arguments, which a plain
    // char can give for bytes above 127.
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Accepts digits in either case: "0123456789abCDEF" passes, while the same text one character
// shorter fails on length before any character is examined.
bool AdsSettingsFile::IsWellFormedUnitId(std::string_view unit) {
    if (unit.size() != kUnitIdLength) return false;
    for (char c : unit)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
