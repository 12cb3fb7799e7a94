#pragma once

#include "engine/core/Ref.h"
#include "game/workers/HelperStateBehavior.h"

namespace Veltrane {

class ConstructionPointBehavior;

// Walk to the edge of a construction point and hit it until it is built.
class BuildingState : public HelperStateBehavior {
public:
    using HelperStateBehavior::HelperStateBehavior;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void PointReached();

    engine::Ref<ConstructionPointBehavior> targetConstructionPoint;
};

}  // namespace Veltrane
