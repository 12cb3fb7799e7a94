/*
 * Loads, sets up and unloads world scenes, and holds the process-wide references to the current
 * world and player. LoadWorld() only starts an asynchronous load; the scene's WorldBehavior calls
 * SetWorld() as it wakes, and the set-up continues there. SetWorld() spawns the player at once but
 * leaves the navigation mesh to the next frame, and missions and OnWorldLoaded wait for that mesh.
 * UnloadWorld() stops the systems tied to the world before it asks for the scene to go.
 */
#include "game/world/WorldController.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/controller/GameController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/SystemTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/FloatingCloud.h"
#include "game/missions/MissionsController.h"
#include "game/navigation/DistanceToggle.h"
#include "game/navigation/NavMeshController.h"
#include "game/navigation/WorldItemCollector.h"
#include "game/world/WorldBehavior.h"

namespace Veltrane {

engine::Ref<WorldController> WorldController::worldController;
engine::Ref<PlayerBehavior> WorldController::playerBehavior;
SaveRecord<WorldGlobalSave> WorldController::worldGlobalSave;
SimpleCallback WorldController::OnWorldLoaded;
engine::Ref<engine::GameObject> WorldController::CurrentPlayer;
// A copy of the world's data, meaningful only while hasCurrentWorld is true. CurrentWorld()
// returns a pointer to this one object, so a pointer kept across a later load shows the new world.
WorldData WorldController::currentWorld;
bool WorldController::hasCurrentWorld = false;
engine::Ref<WorldBehavior> WorldController::worldBehavior;

namespace {

std::string Describe(const engine::Vector3& p) { return engine::Format("({0}, {1}, {2})", p.x, p.y, p.z); }

}  // namespace

const WorldData* WorldController::CurrentWorld() { return hasCurrentWorld ? &currentWorld : nullptr; }

void WorldController::SetCurrentWorld(const WorldData& world) {
    currentWorld = world;
    hasCurrentWorld = true;
}

WorldBehavior* WorldController::WorldBehavior() { return worldBehavior.get(); }

void WorldController::SetWorldBehavior(Veltrane::WorldBehavior* world) { worldBehavior = world; }

void WorldController::Initialise() {
    worldController = this;
    // The record must be bound before LoadCurrentWorld() or LoadWorld() runs; unbound, the first
    // ignores the saved choice and the second does not store the new one.
    worldGlobalSave = SaveRecord<WorldGlobalSave>(WorldGlobalSave::kSaveKey);
}

void WorldController::LoadCurrentWorld() {
    std::string id = worldGlobalSave ? worldGlobalSave->worldID : std::string();
    // An empty id, as when no record is bound, is replaced by the id of the world at index 0.
    if (id.empty())
        if (const WorldData* first = GetWorldData(0)) id = first->id;
    // An id that names no world falls back to the first; the record keeps it.
    if (const WorldData* world = GetWorldData(id)) LoadWorld(*world);
}

void WorldController::LoadWorld(const std::string& worldID) {
    if (worldGlobalSave) {
        worldGlobalSave->worldID = worldID;
        // The switch is written with the next save, even when nothing else
        // changes before the game is closed.
        SaveController::MarkAsSaveIsRequired();
    }
    // The id is stored before this lookup, so one that the database doesn't know is still written
    // to the record. The explicit string_view picks the overload that searches by id.
    if (const WorldData* world = GetWorldData(std::string_view(worldID))) LoadWorld(*world);
}

void WorldController::LoadWorld(const WorldData& world) {
    // Set before the load starts, so CurrentWorld() already names the new world when its scene
    // wakes.
    SetCurrentWorld(world);
    WorldItemCollector::Initialise();
    engine::Log::Info("[WorldController]: loading world '" + world.id + "' (scene '" + world.scene.Name() + "')");
    // Additive loading keeps the scenes already loaded, so replacing a world takes an
    // UnloadWorld() as well.
    engine::Engine::Current().LoadSceneAsync(world.scene.Name(), engine::LoadSceneMode::Additive);
}

void WorldController::SetWorld(Veltrane::WorldBehavior& world) {
    // Registered first, so that code run by the steps below can already find the world through
    // WorldBehavior().
    SetWorldBehavior(&world);
    world.Initialise();
    world.OnPlayerEntered();
    // The player is spawned after the world is initialised and before OnWorldLoaded(), whose
    // listeners can therefore use playerBehavior. Without a controller the world is still set up,
    // but has no player.
    if (worldController) worldController->SpawnPlayer(world);
    world.OnWorldLoaded();
    GameController::OnWorldLoaded(world);
    RebuildNavMesh(world);
}

void WorldController::SpawnPlayer(Veltrane::WorldBehavior& world) {
    if (!playerPrefab) {
        engine::Log::Error("[WorldController]: no player template is set; the world has no player");
        return;
    }
    // Into the world's own scene, so that the player goes with the world.
    engine::GameObject* player = playerPrefab->InstantiateInScene(world.gameObject()->scene());
    const engine::Vector3 spawn = world.SpawnPoint() != nullptr ? world.SpawnPoint()->position() : engine::Vector3{};
    // The player is placed before its Initialise(), so anything that reads the position there sees
    // the spawn point.
    player->transform()->setPosition(spawn);
    CurrentPlayer = player;

    playerBehavior = player->GetComponent<PlayerBehavior>();
    if (playerBehavior) playerBehavior->Initialise();
    DistanceToggle::Initialise(player->transform());
    engine::Log::Info("[WorldController]: player spawned at " + Describe(spawn));
}

void WorldController::RebuildNavMesh(Veltrane::WorldBehavior& world) {
    NavMeshController::AddNavMeshSurface(world.navMeshSurface.get());
    // Two waits follow, one for the next frame and one for the mesh, and the world may be gone
    // after either. The Ref guards the call on the world; the next mission and OnWorldLoaded do
    // not depend on it.
    engine::Ref<Veltrane::WorldBehavior> root = &world;
    Tween::NextFrame([root] {
        NavMeshController::CalculateNavMesh([root] {
            MissionsController::ActivateNextMission();
            if (root) root->OnNavMeshInitialised();
            engine::Log::Info("[WorldController]: navigation mesh ready");
            OnWorldLoaded.Invoke();
        });
    });
}

void WorldController::UnloadWorld(SimpleCallback onWorldUnloaded) {
    // These steps run before the scene unload is requested, while the objects they work on still
    // exist. Pooled drops go back to their pools here too, ahead of the world's own Unload().
    NavMeshController::Reset();
    if (playerBehavior) playerBehavior->Unload();
    MissionsController::Unload();
    FloatingCloud::Unload();
    WorldItemCollector::Unload();
    ReturnPooledObjects();
    if (worldBehavior) worldBehavior->Unload();

    // The scene to unload is found by the current world's name, so SetCurrentWorld() must not be
    // called for the next world before this point.
    const WorldData* world = CurrentWorld();
    std::shared_ptr<engine::AsyncOperation> operation =
        world != nullptr ? engine::Engine::Current().UnloadSceneAsync(world->scene.Name()) : nullptr;
    if (!operation) {
        // Nothing to wait for: whoever waits for the unload must still go on.
        engine::Log::Error("[WorldController]: no world scene is loaded to unload");
        onWorldUnloaded.Invoke();
        return;
    }
    engine::Log::Info("[WorldController]: unloading world '" + world->id + "'");
    // The callback is handed over with the operation and runs on its completion, not on return
    // from this method.
    SystemTweenCases::OnCompleted(operation, std::move(onWorldUnloaded));
}

void WorldController::ReturnPooledObjects() {
    // A currency without a drop or flying template has no pool to empty.
    for (Currency& currency : CurrenciesController::Currencies()) {
        if (Pool* drops = currency.Data().DropResPool()) drops->ReturnToPoolEverything(true);
        if (Pool* flying = currency.Data().FlyingResPool()) flying->ReturnToPoolEverything(true);
    }
}

const WorldData* WorldController::GetWorldData(int index) const {
    return database ? database->GetWorldByIndex(index) : nullptr;
}

const WorldData* WorldController::GetWorldData(std::string_view id) const {
    return database ? database->GetWorldByID(id) : nullptr;
}

bool WorldController::IsWorldExists(int index) const { return database && database->IsWorldExists(index); }

// Puts each static back to its starting value. Replacing OnWorldLoaded drops its subscribers, so
// they must subscribe again afterwards.
void WorldController::Reset() {
    worldController.reset();
    playerBehavior.reset();
    worldGlobalSave.reset();
    OnWorldLoaded = SimpleCallback{};
    CurrentPlayer.reset();
    currentWorld = WorldData{};
    hasCurrentWorld = false;
    worldBehavior.reset();
}

namespace {

// A namespace-scope object, constructed during static initialisation, so nothing here has to
// register Reset() by hand. It is given the resets of four controllers used above along with this
// one.
const engine::ResetHook kResetHook{
    "WorldController",
    &WorldController::Reset,
    {&SaveController::Reset, &CurrenciesController::Reset, &MissionsController::Reset, &NavMeshController::Reset}};

}  // namespace

}  // namespace Veltrane
