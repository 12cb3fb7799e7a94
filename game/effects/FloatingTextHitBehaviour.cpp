/*
 * Runs a hit mark as a chain of tweens. Activate tilts and enlarges it, a delay leads to
 * Straighten, which turns and scales it back together, and the end of the turn starts the wait
 * before it switches off. Each step keeps its handle so that a new Activate can kill whichever is
 * still running. The callbacks check a Ref first, so they do nothing once the component is gone.
 */
#include "game/effects/FloatingTextHitBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Random.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

void FloatingTextHitBehaviour::OnWake() { defaultScale = transform()->localScale(); }

void FloatingTextHitBehaviour::KillTweens() {
    TweenExtensions::KillActive(delayTween);
    TweenExtensions::KillActive(rotateTween);
    TweenExtensions::KillActive(scaleTween);
    TweenExtensions::KillActive(disableTween);
}

void FloatingTextHitBehaviour::Activate(const std::string& text, engine::Color color) {
    FloatingTextBaseBehaviour::Activate(text, color);
    KillTweens();
    // A draw of 0.7 gives a roll of 18, one of 0.2 gives -18.
    const float roll = engine::Random::Value() >= 0.5f ? kRoll : -kRoll;
    // Scaled from the stored size rather than the current one, so repeated showings do not add up.
    transform()->setLocalScale(defaultScale * startScale);
    transform()->setLocalRotation(engine::Quaternion::Euler(kPitch, 0.0f, roll));
    engine::Ref<FloatingTextHitBehaviour> self(this);
    delayTween = Tween::DelayedCall(delay, [self] {
        if (FloatingTextHitBehaviour* text = self.get()) text->Straighten();
    });
}

void FloatingTextHitBehaviour::Straighten() {
    rotateTween = TransformTweenCases::DOLocalRotate(this, engine::Quaternion::Euler(kPitch, 0.0f, 0.0f), time)
                      ->SetEasing(easing);
    scaleTween = TransformTweenCases::DOScale(this, defaultScale, scaleTime)->SetEasing(scaleEasing);
    engine::Ref<FloatingTextHitBehaviour> self(this);
    // Only the turn decides when the mark ends; the scaling is not waited for. With the defaults
    // it shows for 0.1 + 0.3 + 0.3 = 0.7.
    rotateTween->OnComplete([self] {
        FloatingTextHitBehaviour* text = self.get();
        if (text == nullptr) return;
        text->disableTween = Tween::DelayedCall(text->disableDelay, [self] {
            if (FloatingTextHitBehaviour* shown = self.get()) shown->gameObject()->SetActive(false);
        });
    });
}

}  // namespace Veltrane
