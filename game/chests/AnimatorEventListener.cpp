/*
 * Runs an operation of a linked component when a clip event arrives, choosing it by the event's
 * text. Initialise has to come first, since CacheMethods and OnEvent both resolve names against
 * the component it sets. Calls once found are kept under the hash of their name, so later events
 * skip the lookup.
 */
#include "game/chests/AnimatorEventListener.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"

namespace Veltrane {

void AnimatorEventListener::OnWake() {
    // A clip event names this operation and carries the linked operation's
    // name as its text.
    RegisterOperation(kEventOperation, [this] {
        // The callback takes no arguments, so the event is fetched while it runs; without one, the
        // empty name makes OnEvent return.
        const engine::AnimationEvent* event = engine::AnimationEvent::Current();
        OnEvent(event != nullptr ? event->stringParameter : std::string());
    });
}

void AnimatorEventListener::Initialise(engine::Component* linked, std::string linkedType) {
    linkedClass = linked;
    linkedClassType = std::move(linkedType);
    // Cached calls still point at the former component, so they must go when the link changes.
    cachedMethods.clear();
}

void AnimatorEventListener::CacheMethods(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.empty() || IsCached(name)) continue;
        if (std::function<void()> operation = LookUp(name)) Cache(name, std::move(operation));
    }
}

void AnimatorEventListener::OnEvent(const std::string& name) {
    if (name.empty()) return;
    const auto found = cachedMethods.find(engine::Animator::StringToHash(name));
    if (found != cachedMethods.end()) {
        found->second();
        return;
    }
    std::function<void()> operation = LookUp(name);
    // A failed name is not cached, so the next event carrying it searches and logs again.
    if (!operation) return;
    Cache(name, operation);
    operation();
}

bool AnimatorEventListener::IsCached(std::string_view name) const {
    return cachedMethods.contains(engine::Animator::StringToHash(name));
}

std::function<void()> AnimatorEventListener::LookUp(const std::string& name) {
    engine::Component* linked = linkedClass.get();
    if (linked == nullptr || !linked->HasOperation(name)) {
        engine::Log::Error(engine::Format(kMissingMethodFormat, linkedClassType, name));
        return {};
    }
    // The call holds a Ref and checks it, so a cached entry does nothing once the component is
    // gone.
    engine::Ref<engine::Component> target = linked;
    return [target, name] {
        if (engine::Component* component = target.get()) component->CallOperation(name);
    };
}

void AnimatorEventListener::Cache(const std::string& name, std::function<void()> operation) {
    cachedMethods[engine::Animator::StringToHash(name)] = std::move(operation);
}

}  // namespace Veltrane
