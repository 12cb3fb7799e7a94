/*
 * Hands the object's IGroundOpenable part to its tile, or opens it itself a frame later, and
 * removes the helper component in every case.
 */
#include "game/drops/PlacementHelper.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/buildings/GroundTileBehavior.h"
#include "game/core/tween/Tween.h"
#include "game/drops/IGroundOpenable.h"

namespace Veltrane {

void PlacementHelper::OnWake() {
    IGroundOpenable* openable = GetComponent<IGroundOpenable>();
    if (openable == nullptr) {
        engine::Log::Error("Object " + gameObject()->name() + " doesn't have script with IGroundOpenable interface");
    } else if (tileBehavior) {
        tileBehavior->RegisterOpenable(openable);
    } else {
        // The helper removes itself before the callback runs, so the callback holds the openable
        // and skips it if it was destroyed meanwhile.
        engine::Ref<IGroundOpenable> placed = openable;
        Tween::NextFrame([placed] {
            if (placed) placed->OnGroundOpen(true);
        });
    }
    engine::Object::Destroy(this);
}

}  // namespace Veltrane
