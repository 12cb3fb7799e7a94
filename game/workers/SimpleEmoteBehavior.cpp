/*
 * Shows an emote icon on a panel that is detached from its parent and then moved after it on each
 * update while active. Initialise has to run first, because it fills the panel, parent, scale and
 * offset that Place and Show read. Show swaps the icon, places the panel and starts a scale tween;
 * Hide kills that tween and deactivates the panel.
 */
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
    panelRectTransform = panel;
    group->gameObject()->SetActive(false);
    parentTransform = panel->parent();
    defaultScale = panel->localScale();
    // Parent minus panel, so Place subtracts it: a parent at height 1 with its panel at 3 gives
    // -2, and 1 - (-2) is 3 again.
    if (engine::Transform* parent = parentTransform.get()) defaultOffset = parent->position() - panel->position();
    defaultRotate = engine::Quaternion::Euler(panel->localEulerAngles().x, 0.0f, 0.0f);
    panel->SetParent(nullptr);
    panel->setRotation(defaultRotate);
    isActive = false;
}

void SimpleEmoteBehavior::Update() {
    if (isActive) Place();
}

void SimpleEmoteBehavior::Place() {
    engine::Transform* panel = panelRectTransform.get();
    engine::Transform* parent = parentTransform.get();
    if (panel != nullptr && parent != nullptr) panel->setPosition(parent->position() - defaultOffset);
}

engine::Sprite* SimpleEmoteBehavior::GetEmote(EmoteType type) const {
    for (const EmoteData& emote : emotes)
        if (emote.emoteType == type) return emote.icon.get();
    return defaultEmoteIcon.get();
}

void SimpleEmoteBehavior::Show(EmoteType type) {
    // Asking again for the emote on show must not restart the growth from zero, so callers may ask
    // on every update.
    if (isActive && lastEmote == type) return;
    engine::Transform* panel = panelRectTransform.get();
    if (panel == nullptr) return;
    if (engine::Image* icon = emoteImage.get()) icon->setSprite(GetEmote(type));
    lastEmote = type;
    StopTween();
    // Update does not move a hidden panel, so it is brought to the parent before it becomes
    // visible.
    Place();
    panel->setLocalScale(engine::Vector3::zero());
    panel->gameObject()->SetActive(true);
    scaleTweenCase = TransformTweenCases::DOScale(panel, defaultScale, kShowDuration);
    if (scaleTweenCase) scaleTweenCase->SetEasing(Ease::Type::BackOut);
    isActive = true;
}

void SimpleEmoteBehavior::Hide() {
    if (!isActive) return;
    isActive = false;
    StopTween();
    if (engine::Transform* panel = panelRectTransform.get()) panel->gameObject()->SetActive(false);
}

void SimpleEmoteBehavior::Unload() { StopTween(); }

void SimpleEmoteBehavior::StopTween() {
    if (scaleTweenCase) scaleTweenCase->Kill();
    scaleTweenCase.reset();
}

}  // namespace Veltrane
