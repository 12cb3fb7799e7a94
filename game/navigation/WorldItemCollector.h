#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/navigation/IWorldItemCollector.h"
#include "game/navigation/WorldItemCollectorCase.h"

namespace Veltrane {

// Removes dropped items that lay too long on the ground of the loaded world.
// Every 10 s of real time (pauses of game time do not hold it up) expired
// items are told they are collected, and every case that is done with
// leaves the list. Items may register or mark cases from inside the sweep.
class WorldItemCollector {
public:
    static constexpr float GARBAGE_COLLECT_COOLDOWN = 10.0f;

    WorldItemCollector() = delete;

    // World load: starts the sweep.
    static void Initialise();
    // World unload: stops the sweep and forgets every case; items are not told.
    static void Unload();

    // The item expires `lifetime` seconds of real time from now. The item
    // keeps the case and marks it when it goes away by other means.
    static std::shared_ptr<WorldItemCollectorCase> RegisterGameObject(IWorldItemCollector* item, float lifetime);

    static bool IsRunning() { return isRunning; }
    static size_t Count() { return itemGarbageCollector.size(); }

private:
    static engine::Routine SweepRoutine();
    static void Sweep(float now);

    static std::vector<std::shared_ptr<WorldItemCollectorCase>> itemGarbageCollector;
    static engine::RoutineHandle itemGarbageCoroutine;
    static bool isRunning;
};

}  // namespace Veltrane
