/*
 * Keeps items beside their weights and draws one by chance: WeightedChoice reads the weights
 * through WeightOf and returns an index, which GetRandomItem turns back into a copy of the item.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/digging/WeightedChoice.h"

namespace Veltrane {

// Items with whole-number weights, drawn by `WeightedChoice`'s rule.
template <class T>
class WeightedList {
public:
    struct WeightedItem {
        int weight = 1;
        T item{};

        int Weight() const { return weight; }
        const T& Item() const { return item; }
    };

    std::vector<WeightedItem> items;

    const std::vector<WeightedItem>& Items() const { return items; }
    int TotalWeight() const { return WeightedChoice::TotalWeight(items, WeightOf); }
    // None for an empty list.
    std::optional<T> GetRandomItem() const {
        // With weights 1 and 3 the draw runs from 0 to 3: 0 and 1 take the first item, 2 and 3 the
        // second.
        const std::optional<std::size_t> index = WeightedChoice::PickIndex(items, WeightOf);
        if (!index) return std::nullopt;
        return items[*index].item;
    }

private:
    static int WeightOf(const WeightedItem& entry) { return entry.weight; }
};

}  // namespace Veltrane
