/*
 * Keeps a list of clips and a single playback head, so starting a clip replaces the one that was
 * running. Enabling and disabling put the component into the AnimationSystem and take it out.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

void Animation::AddClip(AnimationClip* clip) {
    if (clip != nullptr) clips_.emplace_back(clip);
}

bool Animation::Play(std::string_view clipName) {
    // The first match wins: of two clips with the same name the later is not reached. An empty
    // name takes the first clip that is still there.
    for (Ref<AnimationClip>& c : clips_) {
        if (c && (clipName.empty() || c->name() == clipName)) {
            head_.Start(c.get());
            return true;
        }
    }
    Log::Warning("[Animation]: no clip '" + std::string(clipName) + "' to play");
    return false;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return head_.isPlaying() && head_.clip() != nullptr && head_.clip()->name() == clipName;
}

void Animation::Advance(float deltaTime) { head_.Advance(deltaTime, gameObject()); }

void Animation::OnEngineEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AnimationSystem>().Register(*this);
    // Disabling does not stop the head, so a clip still in progress carries on here instead of
    // starting over.
    if (playAutomatically && !head_.isPlaying() && clip() != nullptr) Play();
}

void Animation::OnEngineDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AnimationSystem>().Unregister(*this);
}

}  // namespace engine
