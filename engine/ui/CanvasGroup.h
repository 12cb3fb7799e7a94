#pragma once

#include "engine/core/Component.h"

namespace engine {

// Opacity and input switches for everything under its object. Groups nest:
// alphas multiply, and any group that blocks nothing or is not interactable
// wins, up to a group that ignores its parents. A disabled group has no say.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups above (and on) an object allow.
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static float EffectiveAlpha(const GameObject& object);

private:
    template <class F>
    static void ForEachGroup(const GameObject& object, F&& visit);

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
