/*
 * On waking, picks one openable part and hands it to the tile or to a next-frame callback, so the
 * helper can be destroyed on every path, even when no part is found.
 */
#include "game/drops/PlacementHelper.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/buildings/GroundTileBehavior.h"
#include "game/core/tween/Tween.h"
#include "game/drops/IGroundOpenable.h"

namespace Veltrane {

IGroundOpenable* PlacementHelper::ChooseOpenable() const {
    if (openable) return openable.get();
    const std::vector<IGroundOpenable*> parts = gameObject()->GetComponents<IGroundOpenable>();
    if (parts.empty()) return nullptr;
    // Ambiguity is logged but does not stop the opening: with three parts the message reports 3
    // and the first is still returned.
    if (parts.size() > 1) {
        engine::Log::Error("Object " + gameObject()->name() + " has " + std::to_string(parts.size()) +
                           " scripts with IGroundOpenable interface and names none; the first is opened");
    }
    return parts.front();
}

void PlacementHelper::OnWake() {
    IGroundOpenable* part = ChooseOpenable();
    if (part == nullptr) {
        engine::Log::Error("Object " + gameObject()->name() + " doesn't have script with IGroundOpenable interface");
    } else if (tileBehavior) {
        tileBehavior->RegisterOpenable(part);
    } else {
        // The callback captures this reference rather than the helper, which is destroyed below;
        // it is tested again because the part may be gone by the next frame.
        engine::Ref<IGroundOpenable> placed = part;
        Tween::NextFrame([placed] {
            if (placed) placed->OnGroundOpen(true);
        });
    }
    engine::Object::Destroy(this);
}

}  // namespace Veltrane
