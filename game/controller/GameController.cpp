/*
 * Runs the game scene from wake-up to world changes through static references that are filled once
 * at wake and null-tested before use. Waking looks up the controllers, initialises them and ends
 * in either the menu or the current world. Leaving a world is a chain of callbacks: the overlay
 * covers the screen, progress is saved, the world is unloaded, and only then does the next world
 * or the menu music start and the overlay lift. Both passages share one unload routine, which
 * stops tweens and clears effects, fishing, digging and navigation before the world itself goes.
 */
#include "game/controller/GameController.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/analytics/FirebaseManager.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/save/SaveController.h"
#include "game/core/startup/GameLoading.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/Overlay.h"
#include "game/enemies/EnemySpawnPoints.h"
#include "game/environment/DaySystem.h"
#include "game/flow/GamePanelController.h"
#include "game/navigation/DistanceToggle.h"
#include "game/pages/UIGame.h"
#include "game/pages/UIMainMenu.h"
#include "game/world/WorldBehavior.h"

namespace Veltrane {

// Static, so they outlive any one scene object; waking fills them and Reset clears them. A
// controller that was not found can leave its reference empty, hence the tests at the places of
// use.
engine::Ref<GameController> GameController::instance;
engine::Ref<WorldController> GameController::worldController;
engine::Ref<CurrenciesController> GameController::currenciesController;
engine::Ref<GlobalUpgradesController> GameController::globalUpgradesController;
engine::Ref<MissionsController> GameController::missionsController;
engine::Ref<ParticlesController> GameController::particlesController;
engine::Ref<NavigationHelper> GameController::navigationHelper;
engine::Ref<FloatingTextController> GameController::floatingTextController;
engine::Ref<UnlockableToolsController> GameController::unlockableToolsController;
engine::Ref<FishingController> GameController::fishingController;
engine::Ref<DiggingController> GameController::diggingController;
engine::Ref<PlayerSkinsController> GameController::skinsController;
engine::Ref<EnergyController> GameController::energyController;
engine::Ref<EnvironmentController> GameController::environmentController;

namespace {

// A controller missing from the scripts holder is logged and left out; the
// rest of the game still comes up.
template <class T>
void LookUp(const engine::Component& holder, engine::Ref<T>& field, const char* typeName) {
    if (T* found = holder.GetComponent<T>()) {
        field = found;
        return;
    }
    // With typeName "FishingController" the log reads "Scripts Holder doesn't have
    // FishingController script added to it".
    engine::Log::Error(engine::Format(GameController::kMissingControllerFormat, typeName));
}

}  // namespace

// Null in two cases: no instance has been published, or the instance has no settings asset set.
// Callers have to test the result.
GameData* GameController::Data() { return instance ? instance->gameData.get() : nullptr; }

// The order matters: Data() reads through `instance`, so that is set first, and InitialiseGame
// works on the static references that PublishControllers fills.
void GameController::OnWake() {
    instance = this;
    PublishControllers();
    if (GameData* data = Data())
        data->Init();
    else
        engine::Log::Error("[GameController]: no game settings asset is set");
    InitialiseGame();
}

void GameController::PublishControllers() {
    LookUp(*this, worldController, "WorldController");
    LookUp(*this, currenciesController, "CurrenciesController");
    LookUp(*this, globalUpgradesController, "GlobalUpgradesController");
    LookUp(*this, missionsController, "MissionsController");
    LookUp(*this, particlesController, "ParticlesController");
    LookUp(*this, navigationHelper, "NavigationHelper");
    LookUp(*this, floatingTextController, "FloatingTextController");
    LookUp(*this, unlockableToolsController, "UnlockableToolsController");
    LookUp(*this, fishingController, "FishingController");
    LookUp(*this, diggingController, "DiggingController");
    LookUp(*this, skinsController, "PlayerSkinsController");
    LookUp(*this, energyController, "EnergyController");
    LookUp(*this, environmentController, "EnvironmentController");
}

// Each step is skipped when its controller is absent. The UI is initialised in two parts: the
// controller near the start, its pages only after the currencies, upgrades and world controllers
// have had their turn.
void GameController::InitialiseGame() {
    if (defaultMusicController) defaultMusicController->Initialise();
    if (uiController) uiController->Initialise();
    if (skinsController) skinsController->Initialise();
    if (currenciesController) currenciesController->Initialise();
    if (unlockableToolsController) unlockableToolsController->Initialise();
    if (energyController) energyController->Initialise();
    if (environmentController) environmentController->Initialise();
    // These two get no Initialise call here; they are published through their own static
    // `instance` instead, which stays empty if the lookup found nothing.
    FishingController::instance = fishingController;
    DiggingController::instance = diggingController;
    if (globalUpgradesController) globalUpgradesController->Initialise();
    if (floatingTextController) floatingTextController->Inititalise();
    if (worldController) worldController->Initialise();
    if (uiController) uiController->InitialisePages();
    if (particlesController) particlesController->Initialise();
    if (navigationHelper) navigationHelper->Initialise();

    const GameData* data = Data();
    // Without a settings asset the game takes the other branch and goes straight to the current
    // world, as it does when useMainMenu is false.
    if (data != nullptr && data->useMainMenu) {
        DefaultMusicController::ActivateMusic();
        UIController::ShowPage<UIMainMenu>();
    } else {
        LoadCurrentWorld();
    }
    GameLoading::MarkAsReadyToHide();
}

// Each of these singletons is optional, so a scene lacking one simply skips that step.
void GameController::OnFirstFrame() {
    if (GamePanelController::instance) GamePanelController::instance->AssetLoadingOn();
    if (EnemySpawnPoints::Instance) EnemySpawnPoints::Instance->SpawnPointActive(true);
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent(kGameplayStartEvent);
}

void GameController::LoadCurrentWorld() {
    if (worldController) worldController->LoadCurrentWorld();
}

void GameController::OnWorldLoaded(WorldBehavior& world) {
    // The in-game page stays up across a world change; it must let go of
    // the old player and follow the new one.
    UIGame* game = UIController::GetPage<UIGame>();
    // Read before ShowPage, which would otherwise hide whether the page was already up. Coming
    // from the menu it is false and no rebinding happens; going from one world to another it is
    // true. True also implies that `game` is not null, which the rebinding relies on.
    const bool wasDisplayed = game != nullptr && game->IsPageDisplayed();
    UIController::ShowPage(game);
    if (wasDisplayed) game->BindToCurrentPlayer();
    if (fishingController) fishingController->SpawnFishingPlaces();
    const MissionsHolder* holder = world.MissionsHolder();
    // A world without a missions holder still reaches Initialise, with a null list.
    MissionsController::Initialise(holder != nullptr ? &holder->Missions() : nullptr);
    if (diggingController) diggingController->Activate(world.DiggingSpawnSettings());
}

void GameController::UnloadWorld(SimpleCallback onUnloaded) {
    // Comes first, so no running tween goes on acting on objects that the steps below clear away.
    Tween::RemoveAll();
    // The texts in flight lost their tweens just now; without this they
    // would stay frozen on screen into the next world.
    FloatingTextController::Unload();
    NavigationHelper::Unload();
    DistanceToggle::Unload();
    ParticlesController::Clear();
    FishingController::Unload();
    if (diggingController) diggingController->Disable();
    DiggingController::Unload();
    // The day counter's barriers outlive the world they were moved into.
    if (DaySystem::Instance) DaySystem::Instance->ReturnBarriers();
    if (!worldController) {
        // With no world controller there is nothing to wait for, so the callback runs at once.
        // Otherwise the caller's chain would stop here and the overlay would never be hidden.
        onUnloaded.Invoke();
        return;
    }
    worldController->UnloadWorld(std::move(onUnloaded));
}

// Both callbacks are optional. The lambdas capture worldID by value, so they do not depend on the
// caller's string still existing when the overlay calls back.
void GameController::LoadWorld(const std::string& worldID, SimpleCallback onWorldUnloaded,
                               SimpleCallback onNewWorldLoaded) {
    Overlay::Show(
        kOverlayDuration,
        [worldID, onWorldUnloaded, onNewWorldLoaded]() {
            // Saved before the unload, while the world being left is still in place.
            SaveController::Save(true);
            UnloadWorld([worldID, onWorldUnloaded, onNewWorldLoaded]() mutable {
                // Runs between the two worlds: the old one has been unloaded and the new one has
                // not been requested yet. The other callback is handed to the overlay's Hide.
                if (onWorldUnloaded.IsSet()) onWorldUnloaded.Invoke();
                if (worldController) worldController->LoadWorld(worldID);
                Overlay::Hide(kOverlayDuration, onNewWorldLoaded);
            });
        },
        true);
}

// The menu page is shown before the world is unloaded, still behind the overlay; music and gamepad
// groups wait until the unload has finished.
void GameController::OpenMainMenu() {
    Overlay::Show(
        kOverlayDuration,
        []() {
            SaveController::Save(true);
            UIController::ShowPage<UIMainMenu>();
            UnloadWorld([]() {
                DefaultMusicController::ActivateMusic();
                // Clearing has to precede enabling: the other way round, the MainMenu group would
                // be switched off again with the rest.
                UIGamepadButton::DisableAllTags();
                UIGamepadButton::EnableTag(UIGamepadButtonTag::MainMenu);
                Overlay::Hide(kOverlayDuration);
            });
        },
        true);
}

// Covers `instance` and the thirteen controller references; a new static reference needs a line
// here too, or it would carry over into the next run.
void GameController::Reset() {
    instance.reset();
    worldController.reset();
    currenciesController.reset();
    globalUpgradesController.reset();
    missionsController.reset();
    particlesController.reset();
    navigationHelper.reset();
    floatingTextController.reset();
    unlockableToolsController.reset();
    fishingController.reset();
    diggingController.reset();
    skinsController.reset();
    energyController.reset();
    environmentController.reset();
}

namespace {

// Registers Reset under this class's name, together with the resets of five services that the code
// above uses.
const engine::ResetHook kResetHook{"GameController",
                                   &GameController::Reset,
                                   {&WorldController::Reset, &CurrenciesController::Reset, &UIController::Reset,
                                    &SaveController::Reset, &Tween::Reset}};

}  // namespace

}  // namespace Veltrane
