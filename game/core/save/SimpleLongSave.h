/*
 * Holds one 64-bit integer, zero by default, for amounts beyond SimpleIntSave's 32 bits.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// A record of one saved value.
class SimpleLongSave : public ISaveObject {
public:
    SimpleLongSave() = default;

    // The reference points into the record and must not outlive it.
    const std::int64_t& Value() const { return value; }
    void SetValue(std::int64_t newValue) { value = std::move(newValue); }

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("value", value); }

    std::int64_t value{0};
};

}  // namespace Veltrane
