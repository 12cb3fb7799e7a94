/*
 * Holds weak entries for the enabled sources and moves their heads in the animation step.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), Ref<AudioSource>(&source)) == sources_.end())
        sources_.emplace_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    // Dead entries go out along with the one asked for.
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return !r || r.get() == &source; });
}

// The scaled delta passed in is ignored, so a time scale of 0 does not hold sounds.
void AudioSystem::Animate(float) {
    if (AudioListener::pause) return;
    const float delta = Time::unscaledDeltaTime();
    // A copy, so that a change to `sources_` during Advance cannot upset the loop.
    std::vector<Ref<AudioSource>> sources = sources_;
    for (Ref<AudioSource>& ref : sources)
        if (AudioSource* source = ref.get()) source->Advance(delta);
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
}

}  // namespace engine
