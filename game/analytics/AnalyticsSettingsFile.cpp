/*
 * Takes the attribution app key from a JSON file or an environment variable and writes it into the
 * reporter's `AppKey`. LoadInto and ApplyEnvironment set the same field, so the environment wins
 * only if ApplyEnvironment is called second.
 */
#include "game/analytics/AnalyticsSettingsFile.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/analytics/SolarEngineMMP.h"

namespace {

constexpr const char* kLogPrefix = "Analytics settings: ";
constexpr const char* kAppKeySetting = "AppKey";
constexpr std::size_t kAppKeyLength = 16;

void CheckAppKey(const char* source, std::string_view key) {
    // An empty key gets no warning, although it would fail the length test.
    if (!key.empty() && !AnalyticsSettingsFile::IsWellFormedAppKey(key))
        engine::Log::Warning(std::string(kLogPrefix) + "'" + source +
                             "' is not 16 lowercase hexadecimal digits; it is used as it is");
}

}  // namespace

std::filesystem::path AnalyticsSettingsFile::DefaultPath() {
    const char* path = std::getenv(kPathVariable);
    // A variable that is set but empty counts as unset.
    return path != nullptr && *path != '\0' ? std::filesystem::path(path) : std::filesystem::path(kDefaultPath);
}

bool AnalyticsSettingsFile::IsWellFormedAppKey(std::string_view key) {
    if (key.size() != kAppKeyLength) return false;
    // Plain character ranges keep the test independent of the locale and make upper-case A to F
    // fail.
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool AnalyticsSettingsFile::LoadInto(SolarEngineMMP& attribution, const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, exists() returns false on a failed lookup and does not throw, so such a
    // path is handled like a missing file.
    if (!std::filesystem::exists(file, error)) {
        engine::Log::Info(std::string(kLogPrefix) + "no file at " + file.string() +
                          "; the reporters keep their defaults");
        return false;
    }
    std::ifstream in(file);
    // With exceptions switched off, malformed or empty input gives a discarded value, which is
    // tested below.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!in.good() && !in.eof()) document = nlohmann::json::value_t::discarded;
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Warning(std::string(kLogPrefix) + file.string() +
                             " is not a JSON object; the reporters keep their defaults");
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != kAppKeySetting) {
            engine::Log::Warning(std::string(kLogPrefix) + "unknown setting '" + key + "' is ignored");
            continue;
        }
        // Tested first because get<std::string>() throws on a value of another type.
        if (!value.is_string()) {
            engine::Log::Warning(std::string(kLogPrefix) + "'" + key + "' must be a text; the default is kept");
            continue;
        }
        attribution.AppKey = value.get<std::string>();
        CheckAppKey(kAppKeySetting, attribution.AppKey);
    }
    // True means the file held a JSON object, even if no usable `AppKey` was in it.
    return true;
}

void AnalyticsSettingsFile::ApplyEnvironment(SolarEngineMMP& attribution) {
    const char* key = std::getenv(kAppKeyVariable);
    // An empty variable leaves the key as it stands, so it cannot blank one taken from the file.
    if (key == nullptr || *key == '\0') return;
    attribution.AppKey = key;
    CheckAppKey(kAppKeyVariable, attribution.AppKey);
}
