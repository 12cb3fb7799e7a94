#pragma once

#include "game/navigation/BaseDirectionPointerCase.h"

namespace Veltrane {

// The guiding line on the ground from the player towards the target.
class ArrowLinePointerCase : public BaseDirectionPointerCase {
public:
    using BaseDirectionPointerCase::BaseDirectionPointerCase;
};

}  // namespace Veltrane
