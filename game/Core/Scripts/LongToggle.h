/*
 * Fixes ToggleType's value to a 64-bit signed integer, inheriting its constructors.
 */
#pragma once

#include <cstdint>

#include "game/Core/Scripts/ToggleType.h"

namespace Veltrane {

class LongToggle : public ToggleType<std::int64_t> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
