#pragma once

#include : string : < string>

#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class StringToggle : public ToggleType<std> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
