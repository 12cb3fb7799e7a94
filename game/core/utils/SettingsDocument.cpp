/*
 * Loads a settings file into a JSON object and logs why when it can't. Read passes through two
 * gates, the file read and then the parse, and each failure ends in the same discarded value, so
 * callers need one is_discarded() test before using the result.
 */
#include "game/core/utils/SettingsDocument.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"
#include "engine/text/QuotedText.h"

namespace Veltrane {

nlohmann::json SettingsDocument::Read(const std::filesystem::path& file, std::string_view logPrefix,
                                      std::string_view fallback) {
    const std::string prefix(logPrefix);
    const std::string path = engine::QuotedText::Escaped(file.string());
    const engine::SmallFile::Contents contents = engine::SmallFile::Read(file, kMaxFileBytes);
    switch (contents.outcome) {
    case engine::SmallFile::Outcome::Missing:
        engine::Log::Info(prefix + "no file at " + path + "; " + std::string(fallback));
        return nlohmann::json::value_t::discarded;
    case engine::SmallFile::Outcome::Refused:
        engine::Log::Error(prefix + "cannot read " + path + ": " + contents.error + "; " + std::string(fallback));
        return nlohmann::json::value_t::discarded;
    case engine::SmallFile::Outcome::Read:
        break;
    }
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing. Valid JSON of another kind, such as [1], is turned away by the same check.
    nlohmann::json document = nlohmann::json::parse(contents.text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Warning(prefix + path + " is not a JSON object; " + std::string(fallback));
        return nlohmann::json::value_t::discarded;
    }
    return document;
}

void SettingsDocument::WarnUnknown(std::string_view logPrefix, std::string_view key) {
    engine::Log::Warning(std::string(logPrefix) + "unknown setting " + engine::QuotedText::Of(key) + " is ignored");
}

}  // namespace Veltrane
