/*
 * Turns an integer draw into a bool: 2 is excluded, so 0 gives true and 1 false.
 */
#include "game/core/utils/ExtendedRandom.h"

#include "engine/platform/Random.h"

namespace Veltrane {

bool ExtendedRandom::TrueFalse() { return engine::Random::Range(0, 2) == 0; }

}  // namespace Veltrane
