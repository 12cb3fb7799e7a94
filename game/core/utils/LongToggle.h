/*
 * Fixes ToggleType to 64-bit signed integers and inherits its constructors.
 */
#pragma once

#include <cstdint>

#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class LongToggle : public ToggleType<std::int64_t> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
