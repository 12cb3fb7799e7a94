/*
 * Fixes ToggleType to 32-bit signed integers and inherits its constructors.
 */
#pragma once

#include <cstdint>

#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class IntToggle : public ToggleType<std::int32_t> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
