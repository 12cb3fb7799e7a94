#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The menu's music object, with the music's sound source beside it. The first
// one survives scene loads and plays on through the game; a copy that comes
// with a later load of the menu destroys itself, so the music never doubles.
class BackgroundMusic : public engine::Component {
public:
    static engine::Ref<BackgroundMusic> BGM;

    // Set on the component: the sound source of the button click.
    engine::Ref<engine::AudioSource> BTN;

    // The click of the menu's buttons, when there is a music object.
    static void PlayClick();
    static void Reset();

protected:
    void OnWake() override;
};
