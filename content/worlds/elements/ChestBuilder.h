#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"
#include "engine/core/ObjectTemplate.h"
#include "game/chests/ChestBehavior.h"
#include "game/chests/ChestSpawner.h"

namespace content {

// Chests: the template every chest is made from (its lid's animator with the
// "Spawn" and "Open" states, the open particle, the hit box, the canvas with
// the price and ad buttons), chests placed in a world, and spawners.
class ChestBuilder {
public:
    static constexpr const char* kGroup = "Chests";
    static constexpr const char* kModelName = "Model";
    static constexpr const char* kCanvasName = "Chest Canvas";
    // The open clip raises its particle this far in.
    static constexpr float kOpenParticleSeconds = 0.3f;

    struct Settings {
        std::string saveId;
        Veltrane::ResourcesList drop;
        int valueOfSingleDropItem = 1;
        Veltrane::ChestBehavior::UnlockType unlockType = Veltrane::ChestBehavior::UnlockType::Unlocked;
        Veltrane::CurrencyPrice unlockPrice;
    };
    struct SpawnerSettings {
        Settings chest;
        float spawnChance = 0.5f;
        Veltrane::DuoFloat spawnDelay{30.0f, 60.0f};
        Veltrane::DuoFloat respawnDelay{60.0f, 90.0f};
    };

    static engine::ObjectTemplate& Template();

    // A chest placed in the world: it opens with the ground under it.
    static Veltrane::ChestBehavior* Build(WorldBuilder& world, engine::Vector3 position, const Settings& settings);
    static Veltrane::ChestSpawner* BuildSpawner(WorldBuilder& world, engine::Vector3 position,
                                                const SpawnerSettings& settings);
};

}  // namespace content
