#pragma once

namespace Veltrane {

// What every button of the pages does besides its own work: a light haptic
// pulse and the button sound.
struct PageFeedback {
    PageFeedback() = delete;
    static void Haptic();
    static void Sound();
    static void ButtonPressed() {
        Haptic();
        Sound();
    }
};

}  // namespace Veltrane
