#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// Waiting for a particle system to die out.
class ParticleTweenCases {
public:
    // Completes in the first pass in which the system is no longer alive.
    static std::shared_ptr<TweenCase> WaitForEnd(engine::ParticleSystem* tweenObject, float delay = 0.0f,
                                                 bool unscaledTime = false,
                                                 UpdateMethod tweenType = UpdateMethod::Update);

    class Wait : public TweenCase {
    public:
        explicit Wait(engine::ParticleSystem* tweenObject);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override {}

    private:
        // A destroyed system is no longer alive: the wait ends.
        engine::Ref<engine::ParticleSystem> tweenObject;
    };
};

}  // namespace Veltrane
