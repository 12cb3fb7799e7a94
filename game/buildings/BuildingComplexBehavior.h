#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/buildings/AbstractComplexBehavior.h"
#include "game/buildings/BuildingBehavior.h"
#include "game/buildings/PurchasePoint.h"
#include "game/drops/IGroundOpenable.h"

namespace engine {
class NavMeshObstacle;
}

namespace Veltrane {

// The unlock chain of a building. It initialises whenever the ground under it
// opens and goes away with it when the ground is hidden. Once paid, its
// obstacles carve the navigation mesh only while they stand still, for a
// moment, so that the building rising does not tear holes in it.
class BuildingComplexBehavior : public AbstractComplexBehavior<BuildingBehavior, PurchasePoint>,
                                public IGroundOpenable {
public:
    static constexpr float kStationaryCarvingTime = 0.5f;

    // Filled when the component wakes: every obstacle below it, inactive ones too.
    std::vector<engine::Ref<engine::NavMeshObstacle>> obstacles;

    void Purchase() override;

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnWake() override;
};

}  // namespace Veltrane
