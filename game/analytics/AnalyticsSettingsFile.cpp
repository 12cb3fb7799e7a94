/*
 * Fills the attribution reporter's app key from a JSON file or an environment variable. Each
 * source overwrites the key already there, so LoadInto has to run before ApplyEnvironment for the
 * environment to win. Both store the key first and check its shape afterwards, which can only
 * produce a warning.
 */
#include "game/analytics/AnalyticsSettingsFile.h"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/analytics/SolarEngineMMP.h"
#include "game/core/utils/SettingsDocument.h"

namespace {

constexpr const char* kLogPrefix = "Analytics settings: ";
constexpr const char* kAppKeySetting = "AppKey";
constexpr std::size_t kAppKeyLength = 16;

void CheckAppKey(const char* source, std::string_view key) {
    // An empty key counts as not configured and gets no warning.
    if (!key.empty() && !AnalyticsSettingsFile::IsWellFormedAppKey(key))
        engine::Log::Warning(std::string(kLogPrefix) + "'" + source +
                             "' is not 16 lowercase hexadecimal digits; it is used as it is");
}

}  // namespace

std::filesystem::path AnalyticsSettingsFile::DefaultPath() {
    const char* path = std::getenv(kPathVariable);
    // A variable that is set but empty counts as unset.
    if (path != nullptr && *path != '\0') return path;
    return engine::Application::SettingsPath() / kFileName;
}

bool AnalyticsSettingsFile::IsWellFormedAppKey(std::string_view key) {
    if (key.size() != kAppKeyLength) return false;
    // Uppercase digits fail too: sixteen characters with a single 'F' among them are refused.
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool AnalyticsSettingsFile::LoadInto(SolarEngineMMP& attribution, const std::filesystem::path& file) {
    const nlohmann::json document =
        Veltrane::SettingsDocument::Read(file, kLogPrefix, "the reporters keep their defaults");
    if (document.is_discarded()) return false;
    // Unknown names and values that are not text are skipped, so a true result means the file was
    // read, not that it held a key.
    for (const auto& [key, value] : document.items()) {
        if (key != kAppKeySetting) {
            Veltrane::SettingsDocument::WarnUnknown(kLogPrefix, key);
            continue;
        }
        if (!value.is_string()) {
            engine::Log::Warning(std::string(kLogPrefix) + "'" + key + "' must be a text; the default is kept");
            continue;
        }
        // An empty text also replaces the default.
        attribution.AppKey = value.get<std::string>();
        CheckAppKey(kAppKeySetting, attribution.AppKey);
    }
    return true;
}

void AnalyticsSettingsFile::ApplyEnvironment(SolarEngineMMP& attribution) {
    const char* key = std::getenv(kAppKeyVariable);
    if (key == nullptr || *key == '\0') return;
    attribution.AppKey = key;
    CheckAppKey(kAppKeyVariable, attribution.AppKey);
}
