#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"

namespace Veltrane {

// Extra work a particle template does when one of its copies starts and
// when it goes back to its pool.
class ParticleBehaviour : public engine::Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

// A template with trails: a copy back in its pool drops the trails it drew,
// so its next play does not draw a line from where it was.
class TrailParticleBehaviour : public ParticleBehaviour {
public:
    // Set on the template.
    std::vector<engine::Ref<engine::TrailRenderer>> trails;

    void OnParticleActivated() override {}
    void OnParticleDisabled() override {
        for (engine::Ref<engine::TrailRenderer>& trail : trails)
            if (trail) trail->Clear();
    }
};

}  // namespace Veltrane
