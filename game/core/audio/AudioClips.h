#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The clips the whole game shares; set in the asset.
class AudioClips : public engine::Asset {
public:
    using engine::Asset::Asset;
    using Clip = engine::Ref<engine::AudioClip>;

    Clip buttonSound;
    Clip reward;
    Clip resourcesDropInStorageSound;
    Clip resourcesPickUpFromStorageSound;
    Clip waterSound;
    std::vector<Clip> stepSounds;
    Clip appear;
    Clip boost;
    Clip hummer;
    Clip punch;
    Clip playerDeathSound;
    Clip playerDrowningSound;
};

}  // namespace Veltrane
