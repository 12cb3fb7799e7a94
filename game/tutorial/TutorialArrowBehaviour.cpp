/*
 * Drives the arrow's scale with one tween that both methods share, so each call first kills
 * whatever the other left running. Activate does not switch the object on; the caller does that
 * after a completed Disable.
 */
#include "game/tutorial/TutorialArrowBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

void TutorialArrowBehaviour::Activate() {
    // A hide still running would switch the arrow off under the new show.
    TweenExtensions::KillActive(scaleCase);
    transform()->setLocalScale(engine::Vector3::zero());
    scaleCase = TransformTweenCases::DOScale(this, 1.0f, kShowDuration);
    if (scaleCase) scaleCase->SetEasing(Ease::Type::BackOut);
}

void TutorialArrowBehaviour::Disable() {
    TweenExtensions::KillActive(scaleCase);
    scaleCase = TransformTweenCases::DOScale(this, 0.0f, kHideDuration);
    if (!scaleCase) return;
    // The callback holds a reference to the object instead of this, so it does nothing if the
    // arrow is destroyed.
    engine::Ref<engine::GameObject> arrow = gameObject();
    scaleCase->SetEasing(Ease::Type::BackIn)->OnComplete([arrow] {
        if (arrow) arrow->SetActive(false);
    });
}

}  // namespace Veltrane
