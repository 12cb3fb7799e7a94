/*
 * Fixes ToggleType to double and inherits its constructors, adding nothing else.
 */
#pragma once

#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class DoubleToggle : public ToggleType<double> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
