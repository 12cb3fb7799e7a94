#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/DefaultMusicController.h"
#include "game/controller/GameData.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/ui/UIController.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/digging/DiggingController.h"
#include "game/effects/FloatingTextController.h"
#include "game/effects/ParticlesController.h"
#include "game/energy/EnergyController.h"
#include "game/environment/EnvironmentController.h"
#include "game/fishing/FishingController.h"
#include "game/missions/MissionsController.h"
#include "game/navigation/NavigationHelper.h"
#include "game/player/PlayerSkinsController.h"
#include "game/tools/UnlockableToolsController.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/world/WorldController.h"

namespace Veltrane {

class WorldBehavior;

// The composition root of the game scene, on its scripts-holder object with
// the game's controllers. It wakes before the scene's ordinary components,
// publishes itself and the controllers, brings them up in a fixed order and
// then opens the main menu or loads the current world. It also owns the
// passages between worlds and back to the menu, each behind the overlay.
class GameController : public engine::Component {
public:
    static constexpr int kExecutionOrder = -10;
    int executionOrder() const override { return kExecutionOrder; }

    static constexpr float kOverlayDuration = 0.3f;
    static constexpr const char* kMissingControllerFormat = "Scripts Holder doesn't have {0} script added to it";
    static constexpr const char* kGameplayStartEvent = "gameplay_start";

    // Set on the component (scene data).
    engine::Ref<GameData> gameData;
    engine::Ref<Veltrane::UIController> uiController;
    engine::Ref<Veltrane::DefaultMusicController> defaultMusicController;

    // Night-survival state shared by the cycle, the camp fire, the torch and
    // the night creature.
    bool isFireActive = false;
    bool isNight = false;
    bool isInside = false;

    // Set on the component: the torch's time bar and its advertisement label.
    engine::Ref<engine::Image> TorchLightFill;
    engine::Ref<engine::Text> TorchAdText;

    static engine::Ref<GameController> instance;
    static engine::Ref<Veltrane::WorldController> worldController;
    static engine::Ref<Veltrane::CurrenciesController> currenciesController;
    static engine::Ref<Veltrane::GlobalUpgradesController> globalUpgradesController;
    static engine::Ref<Veltrane::MissionsController> missionsController;
    static engine::Ref<Veltrane::ParticlesController> particlesController;
    static engine::Ref<Veltrane::NavigationHelper> navigationHelper;
    static engine::Ref<Veltrane::FloatingTextController> floatingTextController;
    static engine::Ref<Veltrane::UnlockableToolsController> unlockableToolsController;
    static engine::Ref<Veltrane::FishingController> fishingController;
    static engine::Ref<Veltrane::DiggingController> diggingController;
    static engine::Ref<Veltrane::PlayerSkinsController> skinsController;
    static engine::Ref<Veltrane::EnergyController> energyController;
    static engine::Ref<Veltrane::EnvironmentController> environmentController;

    // The settings asset; none while no game scene has woken.
    static GameData* Data();

    static void LoadCurrentWorld();
    static void OnWorldLoaded(WorldBehavior& world);
    static void UnloadWorld(SimpleCallback onUnloaded);
    static void LoadWorld(const std::string& worldID, SimpleCallback onWorldUnloaded = {},
                          SimpleCallback onNewWorldLoaded = {});
    static void OpenMainMenu();

    // Forgets the process-wide state (tests).
    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    void PublishControllers();
    void InitialiseGame();
};

}  // namespace Veltrane
