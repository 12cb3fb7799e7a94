#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// A scene named by its path and name, as world data stores it. The scene
// asset itself is only known to the authoring editor.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(std::string path, std::string name) : path(std::move(path)), name(std::move(name)) {}

    const std::string& Path() const { return path; }
    const std::string& Name() const { return name; }

    // Before writing: the name follows the referenced scene; with no
    // reference both texts are emptied.
    void OnBeforeSerialize();
    void OnAfterDeserialize() {}

    std::string path;
    std::string name;
    engine::Ref<engine::Object> scene;
};

}  // namespace Veltrane
