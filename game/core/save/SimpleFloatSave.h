/*
 * Holds one float, zero by default, and hands it to RecordFields as "value".
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// A record of one saved value.
class SimpleFloatSave : public ISaveObject {
public:
    SimpleFloatSave() = default;

    const float& Value() const { return value; }
    void SetValue(float newValue) { value = std::move(newValue); }

    // Nothing to gather: SetValue already writes the field that Fields hands over.
    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("value", value); }

    float value{0.0f};
};

}  // namespace Veltrane
