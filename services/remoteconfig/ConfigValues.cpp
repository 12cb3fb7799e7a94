/*
 * Turns a JSON object into typed values and reads them back by key. Numbers are all stored as
 * double and narrowed to float only on reading. Getters never convert between types, so a value is
 * found only by the getter of the type it was stored as.
 */
#include "services/remoteconfig/ConfigValues.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/text/QuotedText.h"

namespace services {

ConfigValues ConfigValues::FromJson(const nlohmann::json& object) {
    ConfigValues values;
    if (!object.is_object()) {
        engine::Log::Warning("Remote configuration: the values are not a JSON object; none are used");
        // The empty result makes every getter return its default.
        return values;
    }
    // For example, {"a": true, "b": 3, "c": null} stores a as a boolean and b as 3.0, and skips c.
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean())
            values.Set(key, value.get<bool>());
        else if (value.is_number())
            values.Set(key, value.get<double>());
        else if (value.is_string())
            values.Set(key, value.get<std::string>());
        else
            engine::Log::Warning("Remote configuration: the value of " + engine::QuotedText::Of(key) +
                                 " is not a boolean, number or text; skipped");
    }
    return values;
}

bool ConfigValues::GetBool(std::string_view key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null for another type instead of throwing, so a stored number 1 yields the
    // default, not true.
    const bool* value = std::get_if<bool>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float ConfigValues::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const double* value = std::get_if<double>(&it->second);
    // Narrowing can round: 16777217 comes back as 16777216.
    return value != nullptr ? static_cast<float>(*value) : defaultValue;
}

std::string ConfigValues::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

}  // namespace services
