#pragma once

#include <string>

#include "game/core/utils/SceneObject.h"

namespace Veltrane {

// One world of the database: its scene, loaded by name, and the id the save
// file remembers it by.
class WorldData {
public:
    WorldData() = default;
    WorldData(SceneObject scene, std::string id) : scene(std::move(scene)), id(std::move(id)) {}

    SceneObject scene;
    std::string id;

    const SceneObject& Scene() const { return scene; }
    const std::string& ID() const { return id; }
};

}  // namespace Veltrane
