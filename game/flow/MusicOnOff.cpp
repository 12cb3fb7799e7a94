/*
 * Looks up the music source once on the first frame, then each press flips it between paused and
 * playing and swaps the button's sprite to match.
 */
#include "game/flow/MusicOnOff.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "game/flow/BackgroundMusic.h"

void MusicOnOff::OnFirstFrame() {
    if (BackgroundMusic* music = BackgroundMusic::BGM.get()) audioSource = music->GetComponent<engine::AudioSource>();
}

void MusicOnOff::ToggleMusic() {
    engine::AudioSource* source = audioSource.get();
    // A missing sprite blocks the toggle as well, while a missing button only skips the sprite
    // swap.
    if (source == nullptr || !Imgref1 || !Imgref2) {
        engine::Log::Warning("AudioSource or Imgref is not assigned.");
        return;
    }
    // Read before the switch, so true here means the music has just been paused below.
    const bool playing = source->isPlaying();
    if (playing)
        source->Pause();
    else
        source->Play();
    engine::Button* button = RefBtn.get();
    engine::Image* image = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) image->setSprite(playing ? Imgref2.get() : Imgref1.get());
    engine::Log::Info(playing ? "[MusicOnOff]: music off" : "[MusicOnOff]: music on");
}
