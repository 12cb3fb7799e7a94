/*
 * Fixes ToggleType's value to a 32-bit signed integer, inheriting its constructors.
 */
#pragma once

#include <cstdint>

#include "game/Core/Scripts/ToggleType.h"

namespace Veltrane {

class IntToggle : public ToggleType<std::int32_t> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
