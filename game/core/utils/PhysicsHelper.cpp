/*
 * Turns fixed slots into layer numbers through a cached table, and draws random rotations. The
 * first read of a layer fills the whole table by name; Reset empties it, so the next read looks
 * the names up again.
 */
#include "game/core/utils/PhysicsHelper.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace Veltrane {
namespace {

// The order is the slot order: LAYER_GROUND has slot 4 and reads the number of "Ground". A name
// moved here needs its slot changed too.
constexpr std::array<std::string_view, 8> kLayerNames = {
    "Default", "Player", "Character", "Helper", "Ground", "Hittable", "Interactable Object", "Resource",
};

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialization.
std::optional<std::array<int, 8>>& CachedTable() {
    static std::optional<std::array<int, 8>> numbers;
    return numbers;
}

const std::array<int, 8>& LayerTable() {
    std::optional<std::array<int, 8>>& numbers = CachedTable();
    if (!numbers) {
        std::array<int, 8> found{};
        for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
            found[i] = engine::Layers::NameToLayer(kLayerNames[i]);
            // The negative number is cached like the others, so a missing layer is logged once per
            // fill and not on each read.
            if (found[i] < 0)
                engine::Log::Error("[PhysicsHelper]: layer \"" + std::string(kLayerNames[i]) +
                                   "\" is missing from the layer table.");
        }
        numbers = found;
    }
    return *numbers;
}

}  // namespace

int PhysicsLayerNumber::Value() const { return LayerTable()[static_cast<std::size_t>(slot)]; }

engine::Quaternion PhysicsHelper::RandomQuaternion() {
    const float x = engine::Random::Range(0.0f, 360.0f);
    const float y = engine::Random::Range(0.0f, 360.0f);
    const float z = engine::Random::Range(0.0f, 360.0f);
    return engine::Quaternion::Euler(x, y, z);
}

void PhysicsHelper::Reset() { CachedTable().reset(); }

namespace {

const engine::ResetHook kResetHook{"PhysicsHelper", &PhysicsHelper::Reset, {&engine::Layers::Reset}};

}  // namespace

}  // namespace Veltrane
