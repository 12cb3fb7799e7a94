#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/workers/BaseTask.h"

namespace Veltrane {

class ConstructionPointBehavior;

// Hitting a construction point until it is built; any number of workers at
// once. It is reachable when a path leads to the middle of one of the
// point's box sides.
class ConstructionTask : public BaseTask {
public:
    static constexpr int kPriority = 10;

    explicit ConstructionTask(ConstructionPointBehavior* point);

    ConstructionPointBehavior* ConstructionPoint() const { return constructionPointBehavior.get(); }
    const std::array<engine::Vector3, 4>& RaycastPositions() const { return raycastPositions; }

    bool IsPathExists(HelperBehavior& worker) const override;
    bool Validate(const HelperBehavior& worker) const override;
    bool GetStateMachineState(HelperStateMachineState& state) const override;

private:
    engine::Ref<ConstructionPointBehavior> constructionPointBehavior;
    std::array<engine::Vector3, 4> raycastPositions{};
};

}  // namespace Veltrane
