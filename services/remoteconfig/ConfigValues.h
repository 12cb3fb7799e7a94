#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace services {

// A fetched configuration: typed values by key. A getter whose key is missing,
// or holds a value of another type, returns its default.
class ConfigValues {
public:
    using Value = std::variant<bool, double, std::string>;

    ConfigValues() = default;
    ConfigValues(std::initializer_list<std::pair<const std::string, Value>> values) : values_(values) {}

    // Booleans, numbers and strings of a flat JSON object; other members are
    // skipped with a warning that names the key.
    static ConfigValues FromJson(const nlohmann::json& object);

    void Set(std::string key, Value value) { values_[std::move(key)] = std::move(value); }
    bool GetBool(std::string_view key, bool defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool empty() const { return values_.empty(); }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace services
