#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"

namespace Veltrane {

// A layer number looked up by name in the project's layer table. All
// eight are looked up together, in table order, the first time any of
// them is read, and kept until the process state is reset; a name the
// table lacks is logged and reads -1.
class PhysicsLayerNumber {
public:
    explicit constexpr PhysicsLayerNumber(int slot) : slot(slot) {}
    operator int() const { return Value(); }
    int Value() const;

private:
    int slot;
};

// The physics layers and the player tag the game compares colliders with.
class PhysicsHelper {
public:
    using LayerNumber = PhysicsLayerNumber;

    static constexpr std::string_view TAG_PLAYER = "Player";

    static constexpr LayerNumber LAYER_DEFAULT{0};
    static constexpr LayerNumber LAYER_PLAYER{1};
    static constexpr LayerNumber LAYER_CHARACTER{2};
    static constexpr LayerNumber LAYER_HELPER{3};
    static constexpr LayerNumber LAYER_GROUND{4};
    static constexpr LayerNumber LAYER_HITTABLE{5};
    static constexpr LayerNumber LAYER_INTERACTABLE_OBJECT{6};
    static constexpr LayerNumber LAYER_RESOURCE{7};

    // Euler angles x, y and z, each drawn from 0..360 degrees in that order.
    static engine::Quaternion RandomQuaternion();

    // Forgets the layer numbers read so far (the reset registry): a layer
    // table defined anew is read anew.
    static void Reset();
};

}  // namespace Veltrane
