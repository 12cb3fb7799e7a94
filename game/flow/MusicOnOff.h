#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

// The menu's music button: pauses and resumes the surviving music object's
// source and shows which of the two it did.
class MusicOnOff : public engine::Component {
public:
    // Taken from the music object before the first frame.
    engine::Ref<engine::AudioSource> audioSource;
    // Set on the component.
    engine::Ref<engine::Sprite> Imgref1;  // music on
    engine::Ref<engine::Sprite> Imgref2;  // music off
    engine::Ref<engine::Button> RefBtn;

    void ToggleMusic();

protected:
    void OnFirstFrame() override;
};
