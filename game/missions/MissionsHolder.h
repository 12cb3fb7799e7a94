#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/missions/Mission.h"

namespace Veltrane {

// The world's chain of missions: the missions on its direct children, in
// sibling order.
class MissionsHolder : public engine::Component {
public:
    const std::vector<engine::Ref<Mission>>& Missions() const { return missions; }

    void Initialise();

private:
    std::vector<engine::Ref<Mission>> missions;
};

}  // namespace Veltrane
