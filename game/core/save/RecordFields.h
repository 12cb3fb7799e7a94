#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Veltrane {

class RecordFields;

// A record (a save record or a value nested in one) lists its saved fields,
// in declaration order, in `void Fields(RecordFields& fields)`.
template <class T>
concept FieldRecord = requires(T& record, RecordFields& fields) {
    record.Fields(fields);
};

// The one description of a record's saved fields, walked both to write the
// record's JSON text and to read it back, so that the two can never drift
// apart. A record says `fields.Field("value", value);` once per field; a
// subclass calls its base's Fields first (base fields come first in the text).
//
// Supported field types: bool, integers up to 64 bits, enumerations (as
// numbers), float and double, std::string, std::vector of any of these, and
// nested records.
class RecordFields {
public:
    virtual ~RecordFields() = default;

    virtual bool IsReading() const = 0;

    template <class T>
    void Field(std::string_view name, T& value) {
        if (!EnterMember(name)) return;  // a member the text lacks keeps its default
        Value(value);
        LeaveMember();
    }

    template <class T>
    void Value(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Boolean(value);
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            std::int64_t number = static_cast<std::int64_t>(value);
            Integer(number, std::numeric_limits<U>::min(), static_cast<std::int64_t>(std::numeric_limits<U>::max()));
            value = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "unsigned 64-bit fields are not supported");
            std::int64_t number = static_cast<std::int64_t>(value);
            Integer(number, std::numeric_limits<T>::min(), static_cast<std::int64_t>(std::numeric_limits<T>::max()));
            value = static_cast<T>(number);
        } else if constexpr (std::is_floating_point_v<T>) {
            double number = value;
            Real(number, sizeof(T) == sizeof(float));
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Text(value);
        } else if constexpr (IsVector<T>::value) {
            const std::size_t count = EnterArray(value.size());
            if (IsReading()) value.assign(count, typename T::value_type{});
            for (std::size_t i = 0; i < count; ++i) {
                EnterElement(i);
                Value(value[i]);
                LeaveElement();
            }
            LeaveArray();
        } else {
            static_assert(FieldRecord<T>, "a field must be a value type, a vector or a record with Fields()");
            EnterObject();
            value.Fields(*this);
            LeaveObject();
        }
    }

    // vector<bool> hands out proxies, so it gets a path of its own.
    void Value(std::vector<bool>& flags);

protected:
    // Writing: emits the member's name and returns true. Reading: makes the
    // member current and returns true, or returns false when it is absent.
    virtual bool EnterMember(std::string_view name) = 0;
    virtual void LeaveMember() = 0;
    virtual void EnterObject() = 0;
    virtual void LeaveObject() = 0;
    // Returns the element count: `count` when writing, the text's when reading.
    virtual std::size_t EnterArray(std::size_t count) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void LeaveElement() = 0;
    virtual void LeaveArray() = 0;

    virtual void Boolean(bool& value) = 0;
    virtual void Integer(std::int64_t& value, std::int64_t min, std::int64_t max) = 0;
    virtual void Real(double& value, bool singlePrecision) = 0;
    virtual void Text(std::string& value) = 0;

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
};

}  // namespace Veltrane
