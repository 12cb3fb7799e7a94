/*
 * Fixes ToggleType's value to float and inherits its constructors unchanged.
 */
#pragma once

#include "game/Core/Scripts/ToggleType.h"

namespace Veltrane {

class FloatToggle : public ToggleType<float> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
