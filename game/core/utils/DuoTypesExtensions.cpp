/*
 * Forwards pair draws to random generators: an integer draw excludes the second end, a float draw
 * includes it.
 */
#include "game/core/utils/DuoTypesExtensions.h"

#include "engine/platform/Random.h"

namespace Veltrane {

int DuoTypesExtensions::Range(const DuoInt& pair) { return engine::Random::Range(pair.firstValue, pair.secondValue); }

float DuoTypesExtensions::Range(const DuoFloat& pair) { return pair.Random(); }

}  // namespace Veltrane
