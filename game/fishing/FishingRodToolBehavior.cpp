/*
 * Draws the fishing line every late frame and shows or hides it together with the float on
 * animation events. SetTargetTransform gives the line its far end and sets the float down there;
 * until a target is set, the line's points are left alone.
 */
#include "game/fishing/FishingRodToolBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"

namespace Veltrane {

void FishingRodToolBehavior::ShowFloat(bool shown) {
    if (engine::LineRenderer* line = lineRenderer.get()) line->setEnabled(shown);
    if (engine::Transform* bobber = fishingFloat.get()) bobber->gameObject()->SetActive(shown);
}

// A newly enabled rod starts with line and float hidden until the cast's event shows them.
void FishingRodToolBehavior::OnToolEnabled() { ShowFloat(false); }

void FishingRodToolBehavior::SetTargetTransform(engine::Transform* target) {
    targetTransform = target;
    engine::Transform* bobber = fishingFloat.get();
    if (bobber == nullptr || target == nullptr) return;
    // Off its parent, the float stays put while the hand moves. It is placed just once, whereas
    // the line's end is read from the target each frame.
    bobber->SetParent(nullptr);
    bobber->setPosition(target->position());
    bobber->setRotation(engine::Quaternion::identity());
}

void FishingRodToolBehavior::OnLateFrame() {
    engine::Transform* target = targetTransform.get();
    engine::LineRenderer* line = lineRenderer.get();
    if (target == nullptr || line == nullptr) return;
    // Without a start point set, the line begins at the rod's own position.
    const engine::Transform* tip = lineStartPoint ? lineStartPoint.get() : transform();
    line->setPositionCount(2);
    line->SetPosition(0, tip->position());
    line->SetPosition(1, target->position());
}

void FishingRodToolBehavior::OnCustomEventInvoked(const std::string& eventName) {
    if (eventName == EVENT_ENABLE_FISHING_FLOAT)
        ShowFloat(true);
    else if (eventName == EVENT_DISABLE_FISHING_FLOAT)
        ShowFloat(false);
}

void FishingRodToolBehavior::OnDestroy() {
    // The float was let go of the rod; it goes with it.
    if (engine::Transform* bobber = fishingFloat.get()) engine::Object::Destroy(bobber->gameObject());
}

}  // namespace Veltrane
