/*
 * Fixes ToggleType's value to double and inherits its constructors unchanged.
 */
#pragma once

#include "game/Core/Scripts/ToggleType.h"

namespace Veltrane {

class DoubleToggle : public ToggleType<double> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
