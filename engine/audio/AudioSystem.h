#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

// Advances every enabled source's play head once per frame (unscaled time).
class AudioSystem : public EngineSystem {
public:
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Animate(float deltaTime) override;

private:
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
