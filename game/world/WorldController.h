#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/WorldData.h"
#include "game/world/WorldGlobalSave.h"
#include "game/world/WorldsDatabase.h"

namespace Veltrane {

class WorldBehavior;

// Knows the worlds, remembers the current one in the save file, loads and
// unloads world scenes, and sets a world up when its scene wakes: the player
// is spawned into the world's scene, the elements are told, and once the
// world's navigation mesh is built the next mission starts.
class WorldController : public engine::Component {
public:
    // Set on the component (scene data).
    engine::Ref<WorldsDatabase> database;
    engine::Ref<engine::ObjectTemplate> playerPrefab;

    engine::ObjectTemplate* PlayerPrefab() const { return playerPrefab.get(); }

    static engine::Ref<WorldController> worldController;
    static engine::Ref<PlayerBehavior> playerBehavior;
    // Bound to its key by Initialise; the record is the save store's.
    static SaveRecord<WorldGlobalSave> worldGlobalSave;
    // Raised once a world's navigation mesh has been built.
    static SimpleCallback OnWorldLoaded;
    static engine::Ref<engine::GameObject> CurrentPlayer;

    // The world being loaded or loaded; none before the first load.
    static const WorldData* CurrentWorld();
    static void SetCurrentWorld(const WorldData& world);
    static Veltrane::WorldBehavior* WorldBehavior();
    static void SetWorldBehavior(Veltrane::WorldBehavior* world);

    virtual void Initialise();
    void LoadCurrentWorld();
    void LoadWorld(const std::string& worldID);
    void LoadWorld(const WorldData& world);
    void UnloadWorld(SimpleCallback onWorldUnloaded);

    static void SetWorld(Veltrane::WorldBehavior& world);

    const WorldData* GetWorldData(int index) const;
    const WorldData* GetWorldData(std::string_view id) const;
    bool IsWorldExists(int index) const;

    // Forgets the process-wide state (tests).
    static void Reset();

private:
    void SpawnPlayer(Veltrane::WorldBehavior& world);
    static void RebuildNavMesh(Veltrane::WorldBehavior& world);
    static void ReturnPooledObjects();

    static WorldData currentWorld;
    static bool hasCurrentWorld;
    static engine::Ref<Veltrane::WorldBehavior> worldBehavior;
};

}  // namespace Veltrane
