#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/core/currencies/CurrencyPrice.h"
#include "game/core/save/SaveRecord.h"
#include "game/digging/DiggingSpawnSettings.h"
#include "game/missions/MissionsHolder.h"
#include "game/world/BaseWorldBehavior.h"
#include "game/world/SubworldHandler.h"
#include "game/world/WorldSave.h"

namespace Veltrane {

// The root of a world scene. It wakes after every other component of its
// scene (they capture what they need when they wake) and then has the world
// set up around it.
class WorldBehavior : public BaseWorldBehavior {
public:
    static constexpr int kExecutionOrder = 100;
    int executionOrder() const override { return kExecutionOrder; }

    // Set on the component (scene data).
    engine::Ref<Veltrane::MissionsHolder> missionsHolder;
    engine::Ref<engine::NavMeshSurface> navMeshSurface;
    Veltrane::SubworldHandler subWorldHandler;
    Veltrane::DiggingSpawnSettings diggingSpawnSettings;
    bool resetCurrencyOnFirstTimeLoad = false;
    std::vector<CurrencyPrice> defaultCurrency;
    bool restoreHungerPointsOnFirstTimeLoad = false;

    // Bound to its key at initialisation; the record is the save store's.
    SaveRecord<WorldSave> worldSave;

    Veltrane::MissionsHolder* MissionsHolder() const { return missionsHolder.get(); }
    Veltrane::SubworldHandler& SubworldHandler() { return subWorldHandler; }
    const Veltrane::DiggingSpawnSettings& DiggingSpawnSettings() const { return diggingSpawnSettings; }

    void Initialise() override;
    void Unload() override;

    // The player has gone into one of this world's sub-worlds: nothing of
    // the world changes.
    void OnSubworldEntered() {}
    // The player is back: the world's preset, and its own bend or none.
    void OnSubworldLeft();

protected:
    void OnWake() override;

private:
    void ApplyFirstEntry();
};

}  // namespace Veltrane
