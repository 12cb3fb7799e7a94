#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/digging/WeightedList.h"

namespace Veltrane {

// The digging spot templates of a world, by weight.
class PrefabsWeightedList : public WeightedList<engine::Ref<engine::ObjectTemplate>> {};

}  // namespace Veltrane
