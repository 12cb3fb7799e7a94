#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the game hears from. The game keeps one; a second enabled listener
// is logged. `pause` holds every source's play head; `volume` is the master.
class AudioListener : public Component {
public:
    static bool pause;
    static float volume;
    // The enabled listener (the first in scene order when there are several).
    static AudioListener* current();
    // `pause` and `volume` back to their start-up values.
    static void ResetGlobals();

protected:
    void OnEngineEnable() override;
};

}  // namespace engine
