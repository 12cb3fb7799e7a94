/*
 * Gathers the settings that the game scene's controllers work from into one object. The first call
 * of Get() creates it, and the constructor fills the members and links some of them by address, so
 * that gameData points at enemies. BuildScriptsHolder then hands pointers to these members to the
 * controllers.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/controller/GameData.h"
#include "game/core/currencies/CurrenciesDatabase.h"
#include "game/enemies/EnemiesDatabase.h"
#include "game/energy/EnergySystemDatabase.h"
#include "game/upgrades/CapacityUpgrade.h"
#include "game/upgrades/GatheringUpgrade.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/MovementSpeedUpgrade.h"
#include "game/upgrades/SwimmingDurationUpgrade.h"
#include "game/world/WorldsDatabase.h"

namespace content {

// The data assets of the game scene, as the editor would keep them; owned
// here for the life of the program.
class GameAssets {
public:
    engine::AudioClip gameMusic{"Game Music", 90.0f};
    Veltrane::EnemiesDatabase enemies{"Enemies Database"};
    Veltrane::GameData gameData{"Game Data"};
    Veltrane::CurrenciesDatabase currencies{"Currencies Database"};
    Veltrane::WorldsDatabase worlds{"Worlds Database"};
    Veltrane::MovementSpeedUpgrade movementSpeed{"Movement Speed Upgrade"};
    Veltrane::CapacityUpgrade capacity{"Capacity Upgrade"};
    Veltrane::GatheringUpgrade gathering{"Gathering Upgrade"};
    Veltrane::SwimmingDurationUpgrade swimmingDuration{"Swimming Duration Upgrade"};
    // Its list holds the addresses of the four upgrade members above, so a new upgrade must also
    // be entered there in the constructor.
    Veltrane::GlobalUpgradesDatabase upgrades{"Global Upgrades Database"};
    Veltrane::EnergySystemDatabase energy{"Energy System Database"};

    static GameAssets& Get();

private:
    GameAssets();
};

}  // namespace content
