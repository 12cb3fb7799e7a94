#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/ISubworldEntrance.h"

namespace Veltrane {

// An entrance as plain values: what an exit with its own way out stands for,
// and what the handler remembers of the entrance the player came through.
class SubworldEntranceData : public ISubworldEntrance {
public:
    SubworldEntranceData() = default;
    SubworldEntranceData(Veltrane::SubworldBehavior* subworldBehavior, engine::Transform* subworldSpawnPoint,
                         engine::Transform* exitSpawnPoint);
    // What another entrance answers now.
    explicit SubworldEntranceData(const ISubworldEntrance& entrance);

    Veltrane::SubworldBehavior* SubworldBehavior() const override { return subworldBehavior.get(); }
    engine::Transform* SubworldSpawnPoint() const override { return subworldSpawnPoint.get(); }
    engine::Transform* ExitSpawnPoint() const override { return exitSpawnPoint.get(); }

private:
    engine::Ref<Veltrane::SubworldBehavior> subworldBehavior;
    engine::Ref<engine::Transform> subworldSpawnPoint;
    engine::Ref<engine::Transform> exitSpawnPoint;
};

}  // namespace Veltrane
