/*
 * Holds one table of layer names, indexed by layer number, and translates between names, numbers
 * and bit masks. Define overwrites a slot, and Reset puts the starting table back, dropping the
 * names added since.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// The layers every project starts with; content names the rest.
std::array<std::string, Layers::kCount> DefaultNames() {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

std::array<std::string, Layers::kCount>& Names() {
    // Built on first use, so start-up code in other files can call Define before this file's own
    // globals are ready.
    static std::array<std::string, Layers::kCount> names = DefaultNames();
    return names;
}
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("[Layers]: layer " + std::to_string(layer) + " is out of range");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // The unsigned 1 keeps the shift defined up to layer 31. With the default names, "Water"
        // and "UI" give 16 | 32 = 48.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Reset() { Names() = DefaultNames(); }

namespace {

const ResetHook kResetHook{"Layers", &Layers::Reset};

}  // namespace

}  // namespace engine
