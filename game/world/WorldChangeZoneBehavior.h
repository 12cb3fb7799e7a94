#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/drops/IGroundOpenable.h"
#include "game/world/WorldChangeSpecialBehavior.h"
#include "game/world/WorldData.h"

namespace Veltrane {

// A place that leads to another world: when the player walks into its
// trigger the in-game page asks whether to go on, and on "continue" the next
// world loads (after the raft's ride, when the zone has one). Its ground tile
// shows it and hides it.
class WorldChangeZoneBehavior : public engine::Component, public IGroundOpenable {
public:
    static constexpr const char* kIncorrectWorldIndexMessage = "Incorrect world index!";

    // Set on the component (scene data): the next world's place in the
    // worlds database, and what plays before it loads (may be empty).
    int worldIndex = 0;
    engine::Ref<WorldChangeSpecialBehavior> changeSpecialBehavior;

    // Raised as the next world starts to load.
    SimpleCallback OnWorldChangeZoneEntered;

    int WorldIndex() const { return worldIndex; }
    // None when the index lies outside the database.
    const Veltrane::WorldData* WorldData() const { return worldData ? &*worldData : nullptr; }
    engine::Vector3 DefaultScale() const { return defaultScale; }

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnWake() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void OnContinue();
    void LoadNextWorld();
    // Logs a zone whose index names no world; true when it names one.
    bool CheckWorldIndex() const;

    std::optional<Veltrane::WorldData> worldData;
    engine::Vector3 defaultScale = engine::Vector3::one();
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Veltrane
