/*
 * A ToggleType for bool that adds nothing beyond the inherited constructors.
 */
#pragma once

#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class BoolToggle : public ToggleType<bool> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
