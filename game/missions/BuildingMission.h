#pragma once

#include "engine/core/Ref.h"
#include "game/buildings/BuildingComplexBehavior.h"
#include "game/missions/UnlockChainMission.h"

namespace Veltrane {

// Waits for a building to be paid for and built.
class BuildingMission final : public UnlockChainMission<BuildingComplexBehavior> {
public:
    // Set on the component.
    engine::Ref<BuildingComplexBehavior> buildingComplex;

    BuildingComplexBehavior* BuildingComplex() const { return buildingComplex.get(); }

    const char* SaveClassName() const override { return "Veltrane.BuildingMission"; }

protected:
    BuildingComplexBehavior* Chain() const override { return buildingComplex.get(); }
};

}  // namespace Veltrane
