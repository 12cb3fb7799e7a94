/*
 * Holds one text, empty by default, and hands it to RecordFields as "value".
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// A record of one saved value.
class SimpleStringSave : public ISaveObject {
public:
    SimpleStringSave() = default;

    const std::string& Value() const { return value; }
    // Taken by value and moved in, so a temporary's text is not copied.
    void SetValue(std::string newValue) { value = std::move(newValue); }

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("value", value); }

    std::string value{};
};

}  // namespace Veltrane
