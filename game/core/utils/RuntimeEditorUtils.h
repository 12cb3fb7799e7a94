#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Veltrane {

// Hooks into the authoring editor. The game has no editor, so they do
// nothing; components call them while they are set up.
class RuntimeEditorUtils {
public:
    static void SetDirty(engine::Object*) {}
    static void MoveComponentUp(engine::Component*) {}
    static void MoveComponentDown(engine::Component*) {}
    static void ToggleVisibility(engine::GameObject*, bool) {}
    static void TogglePicking(engine::GameObject*, bool) {}
    template <class T>
    static T* GetAssetByName(std::string_view) {
        return nullptr;
    }
};

}  // namespace Veltrane
