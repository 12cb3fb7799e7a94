#pragma once

#include "game/navigation/BaseDirectionPointerCase.h"

namespace Veltrane {

// The guiding arrow around the player.
class ArrowPointerCase : public BaseDirectionPointerCase {
public:
    using BaseDirectionPointerCase::BaseDirectionPointerCase;
};

}  // namespace Veltrane
