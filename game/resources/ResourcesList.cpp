/*
 * Implements the arithmetic on resource lists. Lookups are linear scans by kind, and where amounts
 * are merged or subtracted between lists, the first entry of a kind is the one that counts. The
 * binary operators build a fresh result, apart from adding a single resource, which changes the
 * left list.
 */
#include "game/resources/ResourcesList.h"

#include <cmath>
#include <limits>

#include "engine/math/Maths.h"
#include "engine/text/Format.h"

namespace Veltrane {

namespace {

// Truncation toward zero as the game's old runtime converted floats: NaN and
// the infinities give the smallest 32-bit integer (so `/ 0` drops every entry);
// finite values beyond the range saturate.
std::int32_t TruncateToInt32(float value) {
    if (!std::isfinite(value)) return std::numeric_limits<std::int32_t>::min();
    return engine::Maths::SafeToInt(value);
}

}  // namespace

ResourcesList& ResourcesList::operator+=(const Resource& resource) {
    for (Resource& entry : *this) {
        if (entry.currency == resource.currency) {
            entry.amount = WrappingAdd(entry.amount, resource.amount);
            return *this;
        }
    }
    push_back(resource);
    return *this;
}

bool ResourcesList::Has(CurrencyType kind) const {
    for (const Resource& entry : *this)
        if (entry.currency == kind) return true;
    return false;
}

void ResourcesList::SetEveryResourceAmountTo(std::int32_t value) {
    for (Resource& entry : *this) entry.amount = value;
}

std::string ResourcesList::ToString() const {
    std::string text = engine::Format("Resources List. Count:{0}", size()) + "\n";
    for (const Resource& entry : *this) text += entry.ToString() + "\n";
    return text;
}

std::int32_t ResourcesList::Sum() const {
    std::int32_t sum = 0;
    for (const Resource& entry : *this) sum = WrappingAdd(sum, entry.amount);
    return sum;
}

// Chosen for a modifiable left list. With a const or temporary one, the resource converts to a
// list of one and the copying overload below runs instead.
ResourcesList& operator+(ResourcesList& list, const Resource& resource) { return list += resource; }

ResourcesList operator+(const ResourcesList& a, const ResourcesList& b) {
    ResourcesList result(a);
    // Duplicates in b collapse, those in a stay: Wood 2 plus Wood 3 and Wood 4 gives Wood 9.
    for (const Resource& entry : b) result += entry;
    return result;
}

ResourcesList operator-(const ResourcesList& a, const ResourcesList& b) {
    // The size only reserves room; the result starts empty.
    ResourcesList result(a.size());
    for (const Resource& entry : a) {
        const Resource* taken = nullptr;
        for (const Resource& candidate : b) {
            if (candidate.currency == entry.currency) {
                taken = &candidate;
                break;
            }
        }
        if (taken == nullptr) {
            result.push_back(entry);
            continue;
        }
        // The same first match is taken from each duplicate in a: Wood 5 and Wood 4 minus Wood 3
        // give Wood 2 and Wood 1.
        const std::int32_t left = WrappingSubtract(entry.amount, taken->amount);
        if (left >= 1) result.emplace_back(entry.currency, left);
    }
    return result;
}

ResourcesList operator-(const ResourcesList& a, const Resource& resource) {
    ResourcesList result(a.size());
    for (const Resource& entry : a) {
        if (entry.currency != resource.currency) {
            result.push_back(entry);
            continue;
        }
        const std::int32_t left = WrappingSubtract(entry.amount, resource.amount);
        // Negative remainders stay, unlike in the list version: 3 minus 5 leaves an entry of -2,
        // where that one drops it.
        if (left != 0) result.emplace_back(entry.currency, left);
    }
    return result;
}

ResourcesList operator/(const ResourcesList& list, float value) {
    ResourcesList result(list.size());
    for (const Resource& entry : list) {
        const std::int32_t share = TruncateToInt32(static_cast<float>(entry.amount) / value);
        // 7 / 2 gives 3, while 1 / 2 truncates to 0 and is dropped.
        if (share > 0) result.emplace_back(entry.currency, share);
    }
    return result;
}

// Entries that truncate to 0 remain, so 1 times 0.5 leaves the kind present with amount 0, and Has
// still finds it. Amounts beyond 2^24 may be rounded by the float conversion.
ResourcesList operator*(const ResourcesList& list, float value) {
    ResourcesList result(list.size());
    for (const Resource& entry : list)
        result.emplace_back(entry.currency, TruncateToInt32(static_cast<float>(entry.amount) * value));
    return result;
}

// Amounts play no part: an entry of 0 in b still excludes its kind.
ResourcesList operator^(const ResourcesList& a, const ResourcesList& b) {
    ResourcesList result(a.size());
    for (const Resource& entry : a)
        if (!b.Has(entry.currency)) result.push_back(entry);
    return result;
}

float operator%(const ResourcesList& a, const ResourcesList& b) {
    // Both sums are cast before dividing, so 3 over 4 gives 0.75 and not 0.
    return static_cast<float>(a.Sum()) / static_cast<float>(b.Sum());
}

}  // namespace Veltrane
