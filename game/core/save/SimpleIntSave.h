#pragma once

#include <cstdint>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// A record of one saved integer. Its value and flush are virtual because
// richer records (the construction point's progress) derive from it.
class SimpleIntSave : public ISaveObject {
public:
    SimpleIntSave() = default;

    virtual std::int32_t Value() const { return value; }
    virtual void SetValue(std::int32_t newValue) { value = newValue; }

    void Flush() override {}
    // Subclasses call this first, so the inherited field leads their text.
    void Fields(RecordFields& fields) override { fields.Field("value", value); }

    std::int32_t value = 0;
};

}  // namespace Veltrane
