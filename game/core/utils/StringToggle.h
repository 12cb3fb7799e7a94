/*
 * Fixes the toggle's value type to std::string, inheriting its constructors.
 */
#pragma once

#include <string>

#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class StringToggle : public ToggleType<std::string> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
