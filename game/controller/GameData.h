#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioClipHandler.h"
#include "game/core/utils/DuoFloat.h"
#include "game/enemies/EnemiesDatabase.h"

namespace Veltrane {

// The game's settings asset.
class GameData : public engine::Asset {
public:
    using engine::Asset::Asset;

    static constexpr float kDefaultStorageSoundStartTime = 0.8f;
    static constexpr float kDefaultMinSpeedToTriggerSteps = 0.2f;

    // The game starts on the main-menu page rather than in the current world.
    bool useMainMenu = false;
    engine::Ref<Veltrane::EnemiesDatabase> enemiesDatabase;
    float storageSoundStartTime = kDefaultStorageSoundStartTime;
    AudioClipHandler storageSoundHandler;
    DuoFloat stepsVolumeRange{0.4f, 0.7f};
    float minSpeedToTriggerSteps = kDefaultMinSpeedToTriggerSteps;

    // Initialises the enemies database; a settings asset without one has
    // nothing to initialise.
    void Init();
};

}  // namespace Veltrane
