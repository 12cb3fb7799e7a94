/*
 * Folds a list of resources into one total per kind.
 */
#include "game/resources/ResourceDictionary.h"

namespace Veltrane {

ResourceDictionary::ResourceDictionary(const std::vector<Resource>& list) {
    for (const Resource& entry : list) {
        auto [slot, inserted] = try_emplace(entry.currency, entry.amount);
        // try_emplace leaves an existing total alone, so repeats are added here: 2 then 3 gives 5.
        if (!inserted) slot->second = WrappingAdd(slot->second, entry.amount);
    }
}

}  // namespace Veltrane
