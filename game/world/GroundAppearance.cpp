/*
 * Shows or hides a component's object, either at once or through a scale tween. The class keeps no
 * state: the running tween lives in the caller's pointer, which both methods kill and replace, so
 * at most one runs per pointer.
 */
#include "game/world/GroundAppearance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"

namespace Veltrane {

namespace {

void Kill(std::shared_ptr<TweenCase>& scaleCase) {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

}  // namespace

void GroundAppearance::Open(engine::Component& owner, engine::Vector3 defaultScale, bool immediately,
                            std::shared_ptr<TweenCase>& scaleCase) {
    // A hide still running would otherwise go on shrinking the object and deactivate it after it
    // was opened.
    Kill(scaleCase);
    owner.gameObject()->SetActive(true);
    if (immediately) {
        owner.transform()->setLocalScale(defaultScale);
        return;
    }
    owner.transform()->setLocalScale(engine::Vector3::zero());
    scaleCase = TransformTweenCases::DOScale(owner.transform(), defaultScale, kScaleDuration);
    if (scaleCase) scaleCase->SetEasing(Ease::Type::SineOut);
}

void GroundAppearance::Hide(engine::Component& owner, bool immediately, std::shared_ptr<TweenCase>& scaleCase) {
    Kill(scaleCase);
    if (immediately) {
        owner.gameObject()->SetActive(false);
        return;
    }
    scaleCase = TransformTweenCases::DOScale(owner.transform(), engine::Vector3::zero(), kScaleDuration);
    if (!scaleCase) return;
    scaleCase->SetEasing(Ease::Type::SineOut);
    // The callback runs later and holds the object through a Ref, which it checks in case the
    // object is gone by then.
    engine::Ref<engine::GameObject> object = owner.gameObject();
    scaleCase->OnComplete([object] {
        if (engine::GameObject* o = object.get()) o->SetActive(false);
    });
}

}  // namespace Veltrane
