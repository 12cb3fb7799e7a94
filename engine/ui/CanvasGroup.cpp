/*
 * Combines the settings of the active groups on an object and its ancestors. The three queries
 * share one upward walk, ForEachGroup, and differ in how they fold in each group: a logical "and"
 * for the switches, a product for alpha. With no group at all the answers are true, true and 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"
#include "engine/math/Maths.h"

namespace engine {

void CanvasGroup::setAlpha(float alpha) { alpha_ = Maths::Clamp01(alpha); }

template <class F>
void CanvasGroup::ForEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o != nullptr;) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            visit(*group);
            // Only noted here, so the other groups on the same object are still visited before the
            // walk ends.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) return;
        Transform* parent = o->transform()->parent();
        o = parent != nullptr ? parent->gameObject() : nullptr;
    }
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts_; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable_; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

}  // namespace engine
