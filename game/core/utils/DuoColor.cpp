/*
 * Blends two 8-bit colours: Lerp limits the state to 0..1 once and hands it to Blend for each
 * channel, while RandomBetween calls Lerp with a random state.
 */
#include "game/core/utils/DuoColor.h"

#include "engine/math/Maths.h"
#include "engine/platform/Random.h"

namespace Veltrane {

namespace {
std::uint8_t Blend(std::uint8_t from, std::uint8_t to, float state) {
    // From 200 to 100 at 0.25 gives 175; from 10 to 15 gives 11.25, stored as 11.
    const float c = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * state;
    return static_cast<std::uint8_t>(engine::Maths::Clamp(engine::Maths::SafeToInt(c), 0, 255));
}
}  // namespace

engine::Color32 DuoColor::Lerp(float state) const {
    const float s = engine::Maths::Clamp01(state);
    return {Blend(firstValue.r, secondValue.r, s), Blend(firstValue.g, secondValue.g, s),
            Blend(firstValue.b, secondValue.b, s), Blend(firstValue.a, secondValue.a, s)};
}

engine::Color32 DuoColor::RandomBetween() const { return Lerp(engine::Random::Value()); }

}  // namespace Veltrane
