/*
 * Fixes ToggleType's value to bool and inherits its constructors unchanged.
 */
#pragma once

#include "game/Core/Scripts/ToggleType.h"

namespace Veltrane {

class BoolToggle : public ToggleType<bool> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
