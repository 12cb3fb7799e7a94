/*
 * Refreshes the stored name before writing; a set reference leaves the path unchanged.
 */
#include "game/core/utils/SceneObject.h"

namespace Veltrane {

void SceneObject::OnBeforeSerialize() {
    if (scene) {
        name = scene->name();
        return;
    }
    name.clear();
    path.clear();
}

}  // namespace Veltrane
