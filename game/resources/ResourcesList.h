#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/currencies/CurrencyType.h"
#include "game/resources/Resource.h"

namespace Veltrane {

// An ordered list of resources: costs, drops, stock. Several entries may share
// a kind; no operator merges such duplicates, and each operator has its own
// rule for which entries it keeps (see the operators below). Every operator
// keeps insertion order; all but `+ Resource` leave their operands alone.
class ResourcesList : public std::vector<Resource> {
public:
    ResourcesList() = default;
    // Empty, with room for `capacity` entries.
    explicit ResourcesList(std::size_t capacity) { reserve(capacity); }
    ResourcesList(std::initializer_list<Resource> entries) : std::vector<Resource>(entries) {}
    // A copy of any sequence of resources, same entries, same order.
    template <class Range>
    requires(!std::is_integral_v<std::remove_cvref_t<Range>> &&
             requires(const Range& r) {
                 { *std::begin(r) } -> std::convertible_to<Resource>;
             }) explicit ResourcesList(const Range& entries)
        : std::vector<Resource>(std::begin(entries), std::end(entries)) {}
    // A single resource or a bare kind (one unit of it) stands for a list of one.
    ResourcesList(const Resource& resource) : std::vector<Resource>{resource} {}
    ResourcesList(CurrencyType kind) : std::vector<Resource>{Resource(kind)} {}

    // Merges into the first entry of the same kind, else appends; the same
    // list comes back. (`list + resource` does the same, in place.)
    ResourcesList& operator+=(const Resource& resource);

    // True when any entry has the kind, whatever its amount (0 included).
    bool Has(CurrencyType kind) const;
    // Every amount becomes `value`; kinds and order stay.
    void SetEveryResourceAmountTo(std::int32_t value);

    // "Resources List. Count:{n}" and one line per entry, each ended by "\n".
    std::string ToString() const;

    // The sum of every amount, wrapping past the 32-bit range.
    std::int32_t Sum() const;
};

// In place, as += ; returns the left list itself.
ResourcesList& operator+(ResourcesList& list, const Resource& resource);
// A copy of `a` with every entry of `b` merged into it as by `+ Resource`.
ResourcesList operator+(const ResourcesList& a, const ResourcesList& b);
// Per entry of `a`: minus the first entry of its kind in `b`, kept only when
// at least 1 is left; an entry whose kind `b` lacks is copied unchanged.
ResourcesList operator-(const ResourcesList& a, const ResourcesList& b);
// Every entry of the resource's kind is lowered (duplicates too) and dropped
// only when exactly 0 is left; other entries are copied.
ResourcesList operator-(const ResourcesList& a, const Resource& resource);
// Each amount divided in 32-bit float and truncated; only results above 0 stay
// (so a division by 0 gives an empty list).
ResourcesList operator/(const ResourcesList& list, float value);
// Each amount multiplied in 32-bit float and truncated; every entry stays.
ResourcesList operator*(const ResourcesList& list, float value);
// The entries of `a` whose kind `b` does not have.
ResourcesList operator^(const ResourcesList& a, const ResourcesList& b);
// Sum of `a` over sum of `b` in 32-bit float; no guard against a zero sum
// (infinity, or NaN for 0 / 0).
float operator%(const ResourcesList& a, const ResourcesList& b);

}  // namespace Veltrane
