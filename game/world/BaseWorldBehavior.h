#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/audio/MusicSource.h"
#include "game/core/curvature/CurvatureSceneOverride.h"
#include "game/environment/EnvironmentPresetType.h"
#include "game/workers/TaskHandler.h"
#include "game/world/IWorldElement.h"

namespace Veltrane {

// The root of a world or sub-world: it owns the world's elements and drives
// them through the world's initialisation, load and unload, always in the one
// stored order.
class BaseWorldBehavior : public engine::Component {
public:
    static constexpr const char* kDefaultWorldSaveName = "world01";

    // Set on the component (scene data).
    std::string worldSaveName = kDefaultWorldSaveName;
    // Prepared when the scene is built (RegisterElements): the world's
    // elements in initialisation order, and its navigation-mesh walkers.
    std::vector<engine::Ref<engine::Component>> registredWorldElements;
    std::vector<engine::Ref<engine::Component>> registeredNavmeshElements;
    Veltrane::EnvironmentPresetType environmentPresetType = Veltrane::EnvironmentPresetType::World1;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> helpersRestZone;
    engine::Vector2 helpersRestZoneSize{2.0f, 2.0f};
    engine::Ref<CurvatureSceneOverride> curveOverride;
    // The parent world; set only on sub-worlds.
    engine::Ref<BaseWorldBehavior> linkedWorld;

    Veltrane::EnvironmentPresetType EnvironmentPresetType() const { return environmentPresetType; }
    engine::Transform* SpawnPoint() const { return spawnPoint.get(); }
    Veltrane::TaskHandler* TaskHandler() const { return taskHandler.get(); }
    Veltrane::MusicSource* MusicSource() const { return musicSource.get(); }
    bool IsSubworld() const { return static_cast<bool>(linkedWorld); }
    const std::vector<engine::Ref<IWorldElement>>& WorldElements() const { return worldElements; }

    // What the scene editor does when a world scene is saved: every active
    // component below this root that is a world element (or a walker), in
    // hierarchy order, the elements then stably sorted by initialisation
    // order, highest first. Content calls it once the scene is built.
    void RegisterElements();

    // Base part of the initialisation: task handler, elements and music.
    virtual void Initialise();
    // The player has entered: the world's own music, else the game's.
    void OnPlayerEntered();
    // Every element's OnWorldLoaded in order, then the curve override and the
    // environment preset.
    void OnWorldLoaded();
    // Every element's OnWorldUnloaded in order, then the curve override, the
    // music and the environment let go of the world.
    virtual void Unload();
    void OnNavMeshInitialised();

    // A point in the workers' rest area, at the rest zone's height.
    engine::Vector3 GetHelperRestPosition() const;

protected:
    std::shared_ptr<Veltrane::TaskHandler> taskHandler;
    std::vector<engine::Ref<IWorldElement>> worldElements;
    engine::Ref<Veltrane::MusicSource> musicSource;
};

}  // namespace Veltrane
