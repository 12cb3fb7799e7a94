#pragma once

#include "game/upgrades/LocalUpgrade.h"

namespace Veltrane {

// A building's upgrade of a whole number, such as a storage's capacity.
class SimpleIntUpgrade : public LocalUpgrade<int> {};

}  // namespace Veltrane
