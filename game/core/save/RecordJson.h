#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/RecordFields.h"

namespace Veltrane {

// A record's JSON text: compact (no white space), members in declaration
// order, floats in their shortest exact form with ".0" on integral values
// ({"value":0.5}, {"value":1.0}). JSON has no NaN or infinities, so those are
// written as the strings "NaN", "Infinity" and "-Infinity" and read back.
//
// Reading ignores unknown members and leaves missing ones at their defaults.
// A text that does not parse, or a member of the wrong kind, fails with a
// message; the record may then be half-filled, so callers start it afresh.
// A whole number beyond its field's range is read as the nearest value the
// field holds, and described in `clamped` when that is given.
class RecordJson {
public:
    using Describe = std::function<void(RecordFields&)>;

    static std::string Write(const Describe& fields);
    static bool Read(std::string_view json, const Describe& fields, std::string& error,
                     std::vector<std::string>* clamped = nullptr);

    template <FieldRecord T>
    static std::string Write(T& record) {
        return Write([&record](RecordFields& f) { record.Fields(f); });
    }
    template <FieldRecord T>
    static bool Read(std::string_view json, T& record, std::string& error,
                     std::vector<std::string>* clamped = nullptr) {
        return Read(
            json, [&record](RecordFields& f) { record.Fields(f); }, error, clamped);
    }

    static std::string FormatNumber(double value, bool singlePrecision);
};

}  // namespace Veltrane
