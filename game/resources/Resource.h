#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/core/currencies/CurrencyType.h"
#include "game/core/save/RecordFields.h"

namespace Veltrane {

// An amount of one kind of resource, copied by value. Nothing clamps the
// amount: zero and negative amounts are ordinary values here.
class Resource {
public:
    CurrencyType currency = CurrencyType::Coins;
    std::int32_t amount = 0;

    Resource() = default;
    Resource(CurrencyType currency, std::int32_t amount) : currency(currency), amount(amount) {}
    // A bare kind stands for one unit of it.
    Resource(CurrencyType currency) : currency(currency), amount(1) {}

    static Resource One(CurrencyType currency) { return Resource(currency, 1); }
    static Resource Zero(CurrencyType currency) { return Resource(currency, 0); }
    static Resource Create(CurrencyType currency, std::int32_t amount) { return Resource(currency, amount); }

    // Both the kind and the amount.
    bool Equals(const Resource& other) const { return currency == other.currency && amount == other.amount; }
    friend bool operator==(const Resource& a, const Resource& b) { return a.Equals(b); }
    // Against a number only the amount counts, against a kind only the kind.
    friend bool operator==(const Resource& resource, std::int32_t value) { return resource.amount == value; }
    friend bool operator==(const Resource& resource, CurrencyType kind) { return resource.currency == kind; }

    // The same kind with the amount lowered by `value`; wraps past the 32-bit range.
    friend Resource operator-(const Resource& resource, std::int32_t value);

    // "Resource Wood: 5".
    std::string ToString() const;

    // As saved inside records: {"currency":1,"amount":5}.
    void Fields(RecordFields& fields) {
        fields.Field("currency", currency);
        fields.Field("amount", amount);
    }
};

// Amount arithmetic of this model wraps around the 32-bit range (modulo 2^32),
// done on unsigned values so that it is never undefined.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b);
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b);

}  // namespace Veltrane

template <>
struct std::hash<Veltrane::Resource> {
    std::size_t operator()(const Veltrane::Resource& resource) const noexcept {
        const std::size_t kind = std::hash<std::int32_t>{}(static_cast<std::int32_t>(resource.currency));
        const std::size_t amount = std::hash<std::int32_t>{}(resource.amount);
        return kind ^ (amount + 0x9e3779b97f4a7c15ULL + (kind << 6) + (kind >> 2));
    }
};
