#pragma once

namespace Veltrane {

// What a sitting worker's bubble says.
enum class EmoteType : int {
    StorageIsFull = 0,
    Hunger = 1,
};

}  // namespace Veltrane
