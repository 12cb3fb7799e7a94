#include "game/workers/SimpleEmoteBehavior.h"

#include "engine/core/GameObject.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

void SimpleEmoteBehavior::Initialise() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (group == nullptr) return;
    engine::Transform* panel = group->transform();
    panelTransform = panel;
    group->gameObject()->SetActive(false);
    parentTransform = panel->parent();
    defaultScale = panel->localScale();
    if (engine::Transform* parent = parentTransform.get()) defaultOffset = parent->position() - panel->position();
    engine::Quaternion upright = engine::Quaternion::Euler(panel->localEulerAngles().x, 0.0f, 0.0f);
    panel->SetParent(nullptr);
    panel->setRotation(upright);
    isActive = false;
}

void SimpleEmoteBehavior::Update() {
    if (isActive) Place();
}

void SimpleEmoteBehavior::Place() {
    engine::Transform* panel = panelTransform.get();
    engine::Transform* parent = parentTransform.get();
    if (panel != nullptr && parent != nullptr) panel->setPosition(parent->position() - defaultOffset);
}

engine::Sprite* SimpleEmoteBehavior::GetEmote(EmoteType type) const {
    for (const Emote& emote : emotes)
        if (emote.type == type) return emote.icon.get();
    return defaultEmoteIcon.get();
}

void SimpleEmoteBehavior::Show(EmoteType type) {
    if (isActive && lastEmote == type) return;
    engine::Transform* panel = panelTransform.get();
    if (panel == nullptr) return;
    if (engine::Image* icon = image.get()) icon->setSprite(GetEmote(type));
    lastEmote = type;
    StopTween();
    Place();
    panel->setLocalScale(engine::Vector3::zero());
    panel->gameObject()->SetActive(true);
    scaleCase = TransformTweenCases::DOScale(panel, defaultScale, kShowDuration);
    if (scaleCase) scaleCase->SetEasing(Ease::Type::BackOut);
    isActive = true;
}

void SimpleEmoteBehavior::Hide() {
    if (!isActive) return;
    isActive = false;
    StopTween();
    if (engine::Transform* panel = panelTransform.get()) panel->gameObject()->SetActive(false);
}

void SimpleEmoteBehavior::Unload() { StopTween(); }

void SimpleEmoteBehavior::StopTween() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

}  // namespace Veltrane
