/*
 * Plays a pop, a fade and a rise at once on the container, while following a target moves the
 * root. With a separate container linked, the two motions add up instead of overwriting each
 * other. Activate ends any earlier following, so FixToTarget has to be called after it. The end of
 * the rise closes the showing, whatever the pop and fade have reached.
 */
#include "game/effects/FloatingTextUpgradesBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

void FloatingTextUpgradesBehaviour::Activate(const std::string& text, engine::Color color) {
    fixToTarget = false;
    FloatingTextBaseBehaviour::Activate(text, color);
    TweenExtensions::KillActive(scaleTween);
    TweenExtensions::KillActive(fadeTween);
    TweenExtensions::KillActive(moveTween);
    engine::Transform* container = containerTransform.get();
    // Without a container the root itself is animated.
    if (container == nullptr) container = transform();
    if (engine::CanvasGroup* group = containerCanvasGroup.get()) {
        // The last showing may have faded the group to 0, so it starts from full again.
        group->setAlpha(1.0f);
        fadeTween = UITweenCases::DOFade(group, 0.0f, fadeTime)->SetEasing(fadeEasing);
    }
    container->setLocalScale(engine::Vector3::zero());
    scaleTween =
        TransformTweenCases::DOScale(container, engine::Vector3::one(), scaleTime)->SetCurveEasing(scaleAnimationCurve);
    // The rise runs to `offset` in local space, so each showing has to start from the same zero
    // point.
    container->setLocalPosition(engine::Vector3::zero());
    engine::Ref<FloatingTextUpgradesBehaviour> self(this);
    moveTween = TransformTweenCases::DOLocalMove(container, offset, time)->SetEasing(easing)->OnComplete([self] {
        FloatingTextUpgradesBehaviour* shown = self.get();
        if (shown == nullptr) return;
        shown->fixToTarget = false;
        shown->gameObject()->SetActive(false);
        shown->transform()->SetParent(nullptr, true);
    });
}

void FloatingTextUpgradesBehaviour::SetIconAndColor(engine::Sprite* icon, engine::Color color) {
    if (engine::Image* image = iconImage.get()) {
        image->setSprite(icon);
        image->setColor(color);
    }
    // Replaces the colour given to Activate, so this too belongs after it.
    if (engine::Text* field = textRef.get()) field->setColor(color);
}

void FloatingTextUpgradesBehaviour::FixToTarget(engine::Transform* target, engine::Vector3 newOffset) {
    targetTransform = target;
    targetOffset = newOffset;
    // A null target switches following off.
    fixToTarget = target != nullptr;
}

void FloatingTextUpgradesBehaviour::OnLateFrame() {
    if (!fixToTarget) return;
    // If the target is gone, the root stays at its last place while the rise carries on.
    if (engine::Transform* target = targetTransform.get()) transform()->setPosition(target->position() + targetOffset);
}

}  // namespace Veltrane
