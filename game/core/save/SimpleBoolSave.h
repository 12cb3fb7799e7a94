/*
 * Holds one bool, false by default, and hands it to RecordFields under the key "value".
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// A record of one saved value.
class SimpleBoolSave : public ISaveObject {
public:
    SimpleBoolSave() = default;

    const bool& Value() const { return value; }
    // Changes memory only; an unforced Save also needs SaveController::MarkAsSaveIsRequired.
    void SetValue(bool newValue) { value = std::move(newValue); }

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("value", value); }

    bool value{false};
};

}  // namespace Veltrane
