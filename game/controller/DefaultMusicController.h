#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/audio/MusicSource.h"

namespace Veltrane {

// Holds the game's default music: the music source on its own object, played
// in the main menu and in worlds without music of their own.
class DefaultMusicController : public engine::Component {
public:
    static engine::Ref<Veltrane::MusicSource> MusicSource;

    virtual void Initialise();
    // Activates the default music and makes it the default music source.
    static void ActivateMusic();

    static void Reset();
};

}  // namespace Veltrane
