#pragma once

#include <filesystem>
#include <string_view>

class SolarEngineMMP;

// The reporters' settings as the program ships them: a JSON object whose
// members are named after the reporters' fields (see config/analytics.json).
// The attribution app key may also come from the environment
// (VELTRANE_ATTRIBUTION_APP_KEY), which wins over the file.
//
// The app key is never logged: a value of the wrong shape gets a warning that
// names the setting only and is passed on as it is. A missing or unreadable
// file leaves the defaults.
class AnalyticsSettingsFile {
public:
    static constexpr const char* kPathVariable = "VELTRANE_ANALYTICS_CONFIG";
    static constexpr const char* kAppKeyVariable = "VELTRANE_ATTRIBUTION_APP_KEY";
    static constexpr const char* kFileName = "analytics.json";

    // VELTRANE_ANALYTICS_CONFIG when set, else analytics.json in the
    // program's settings folder (engine::Application::SettingsPath).
    static std::filesystem::path DefaultPath();
    // Returns false when the file could not be used (the reporter keeps its defaults).
    static bool LoadInto(SolarEngineMMP& attribution, const std::filesystem::path& file);
    // Applies the environment's app key, when there is one.
    static void ApplyEnvironment(SolarEngineMMP& attribution);

    // 16 lowercase hexadecimal digits.
    static bool IsWellFormedAppKey(std::string_view key);
};
