/*
 * Fixes ToggleType to a reference to an engine object and inherits its constructors.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/utils/ToggleType.h"

namespace Veltrane {

class ObjectToggle : public ToggleType<engine::Ref<engine::Object>> {
public:
    using ToggleType::ToggleType;
};

}  // namespace Veltrane
