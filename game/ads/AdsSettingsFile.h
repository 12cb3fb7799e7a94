#pragma once

#include <filesystem>
#include <string_view>

class AdsConsentFirstController;
class AdsManager;

// The ad hub's settings as the program ships them: a JSON file whose members
// are named after the hub's fields (see config/ads.json). The SDK key may also
// come from the environment (VELTRANE_MAX_SDK_KEY), which wins over the file.
//
// The key, the unit ids and the test-device ids are never logged: a value of
// the wrong shape gets a warning that names the setting only, and is passed on
// unchanged (the network then finds nothing for it). A missing or unreadable
// file leaves the hub's defaults (see Veltrane::SettingsDocument).
class AdsSettingsFile {
public:
    static constexpr const char* kPathVariable = "VELTRANE_ADS_CONFIG";
    static constexpr const char* kKeyVariable = "VELTRANE_MAX_SDK_KEY";
    static constexpr const char* kFileName = "ads.json";

    // VELTRANE_ADS_CONFIG when set, else ads.json in the program's settings
    // folder (engine::Application::SettingsPath).
    static std::filesystem::path DefaultPath();
    // Returns false when the file could not be used (the hub keeps its defaults).
    static bool LoadInto(AdsManager& hub, const std::filesystem::path& file);
    // The consent screen's links ("PrivacyLink", "MoreAppsLink") from the same
    // file; the screen opens them only when they are web addresses. Returns
    // false when the file could not be used.
    static bool LoadLinksInto(AdsConsentFirstController& screen, const std::filesystem::path& file);
    // Applies the environment's key, when there is one.
    static void ApplyEnvironment(AdsManager& hub);

    static bool IsWellFormedSdkKey(std::string_view key);
    static bool IsWellFormedUnitId(std::string_view unit);
};
