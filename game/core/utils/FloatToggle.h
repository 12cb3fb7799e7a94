/*
 * Fixes ToggleType to float and inherits its constructors, adding nothing else.
 */
#pragma once

#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class FloatToggle : public ToggleType<float> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
