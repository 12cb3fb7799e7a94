#pragma once

namespace Veltrane {

// A converter's two capacities: how many recipes' worth of ingredients it
// holds, and how many results.
struct CapacityData {
    int inputStorageCapacity = 0;
    int outputStorageCapacity = 0;
};

}  // namespace Veltrane
