#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/tools/InteractionAnimationData.h"

namespace Veltrane {

// The look of every kind of work of a character, and the one used for kinds
// it lacks.
class InteractionData : public engine::Asset {
public:
    using engine::Asset::Asset;

    InteractionAnimationData defaultAnimationData;
    std::vector<InteractionAnimationData> animationsData;
};

}  // namespace Veltrane
