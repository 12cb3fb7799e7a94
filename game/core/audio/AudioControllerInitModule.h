#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/startup/InitModule.h"

namespace Veltrane {

// Start-up module "Audio Controller": the shared clip set, the pool's first
// size and the 3D settings of its sources.
class AudioControllerInitModule : public InitModule {
public:
    using InitModule::InitModule;

    engine::Ref<AudioClips> audioSettings;
    int audioSourcesPoolSize = AudioController::kDefaultPoolSize;
    float maxDistance = AudioController::kDefaultMaxDistance;
    float spread = AudioController::kDefaultSpread;
    engine::AnimationCurve rolloffCurve = AudioController::DefaultRolloffCurve();

    std::string ModuleName() const override { return "Audio Controller"; }
    void CreateComponent(engine::GameObject& holderObject) override;
};

}  // namespace Veltrane
