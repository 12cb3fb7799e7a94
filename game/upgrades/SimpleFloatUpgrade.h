#pragma once

#include "game/upgrades/LocalUpgrade.h"

namespace Veltrane {

// A building's upgrade of a number of seconds, such as a conversion's time.
class SimpleFloatUpgrade : public LocalUpgrade<float> {};

}  // namespace Veltrane
