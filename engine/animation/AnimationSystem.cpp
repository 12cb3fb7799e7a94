/*
 * Holds the registered players in two lists of references and advances them each frame, animators
 * first, then animations. Registering appends, so a player that is removed and added again moves
 * to the end of its list.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

namespace {

template <class T>
void Add(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    // References whose player is gone are dropped along with the one asked for.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

// A copy: an event handler may enable, disable or destroy players.
template <class T>
void AdvanceAll(std::vector<Ref<T>>& list, float deltaTime) {
    // A player added to this list while it is being advanced waits for the next step.
    std::vector<Ref<T>> players = list;
    for (Ref<T>& ref : players)
        if (T* player = ref.get()) player->Advance(deltaTime);
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

void AnimationSystem::Register(Animator& animator) { Add(animators_, animator); }
void AnimationSystem::Unregister(Animator& animator) { Remove(animators_, animator); }
void AnimationSystem::Register(Animation& animation) { Add(animations_, animation); }
void AnimationSystem::Unregister(Animation& animation) { Remove(animations_, animation); }

void AnimationSystem::Animate(float deltaTime) {
    AdvanceAll(animators_, deltaTime);
    AdvanceAll(animations_, deltaTime);
}

}  // namespace engine
