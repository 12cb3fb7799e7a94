/*
 * Starts one scale tween per object and returns without waiting for them. The two lists are
 * switched separately, unset targets are skipped, and each tween draws its own delay, so the
 * objects do not move in unison.
 */
#include "game/buildings/ScaleAnimationForUnlockable.h"

#include "engine/core/Transform.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"

namespace Veltrane {

void ScaleAnimationForUnlockable::RunUnlockedAnimation() {
    if (apearAnimation) {
        for (const engine::Ref<engine::Transform>& target : objectsToAppear) {
            if (!target) continue;
            // The size must be read before it is zeroed, since it is the value the tween grows
            // back to.
            const engine::Vector3 scale = target->localScale();
            target->setLocalScale(engine::Vector3::zero());
            if (auto tween = TransformTweenCases::DOScale(target.get(), scale, scaleDuration, radomDelay.Random()))
                tween->SetEasing(Ease::Type::BackOut);
        }
    }
    if (hideAnimation) {
        for (const engine::Ref<engine::Transform>& target : objectsToHide) {
            if (!target) continue;
            if (auto tween = TransformTweenCases::DOScale(target.get(), 0.0f, scaleDuration, radomDelay.Random()))
                tween->SetEasing(Ease::Type::BackIn);
        }
    }
}

}  // namespace Veltrane
