/*
 * Plays a text's pop and rise as two tweens that Activate starts together, one on scale and one on
 * position. The end of the rise, not of the pop, runs the callback and switches the object off.
 * The scale read on waking is the size every pop grows to, so it has to be taken before Activate
 * first zeroes it.
 */
#include "game/effects/FloatingTextBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

void FloatingTextBehaviour::OnWake() { defaultScale = transform()->localScale(); }

void FloatingTextBehaviour::Activate(const std::string& text, engine::Color color) {
    FloatingTextBaseBehaviour::Activate(text, color);
    // A rise left over from an earlier showing would otherwise complete and switch the reused text
    // off early.
    Reset();
    transform()->setLocalScale(engine::Vector3::zero());
    scaleTween = TransformTweenCases::DOScale(this, defaultScale, scaleTime)->SetCurveEasing(scaleAnimationCurve);
    // The end point comes from the current position, so the text must be placed before Activate:
    // from height 2, the default offset leads to 3.
    moveTween = TransformTweenCases::DOMove(this, transform()->position() + offset, time)
                    ->SetEasing(easing)
                    ->OnComplete([this] { OnRiseCompleted(); });
}

void FloatingTextBehaviour::OnRiseCompleted() {
    if (OnAnimationCompleted.IsSet()) OnAnimationCompleted.Invoke();
    gameObject()->SetActive(false);
}

void FloatingTextBehaviour::AddOnTimeReached(float normalisedTime, SimpleCallback callback) {
    if (!TweenExtensions::ExistsAndActive(moveTween)) return;
    moveTween->OnTimeReached(normalisedTime, std::move(callback));
}

void FloatingTextBehaviour::SetText(const std::string& text) {
    if (engine::Text* field = textRef.get()) field->setText(text);
}

void FloatingTextBehaviour::Reset() {
    TweenExtensions::KillActive(scaleTween);
    TweenExtensions::KillActive(moveTween);
}

bool FloatingTextBehaviour::IsRising() const { return TweenExtensions::ExistsAndActive(moveTween); }

}  // namespace Veltrane
