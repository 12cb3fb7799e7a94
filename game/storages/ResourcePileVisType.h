#pragma once

#include <cstdint>

namespace Veltrane {

// How a storage pile turns the storage's amount into stacked objects: one
// object per resource, or the pile filled in proportion to the capacity.
enum class ResourcePileVisType : std::int32_t {
    OneToOne = 0,
    Relative = 1,
};

}  // namespace Veltrane
