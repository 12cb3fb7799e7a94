#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/Ease.h"
#include "game/effects/RingEffectCase.h"

namespace Veltrane {

// Expanding rings on the ground, from a pool of the ring template.
class RingEffectController : public engine::Component {
public:
    static engine::Ref<RingEffectController> ringEffectController;

    // Set on the component.
    engine::Ref<engine::ObjectTemplate> ringEffectPrefab;
    engine::Gradient defaultGradient;

    // A ring at the position growing to the size over the time; null while
    // no controller is up.
    static std::shared_ptr<RingEffectCase> SpawnEffect(engine::Vector3 position, const engine::Gradient& gradient,
                                                       float targetSize, float time, Ease::Type easing);
    static std::shared_ptr<RingEffectCase> SpawnEffect(engine::Vector3 position, float targetSize, float time,
                                                       Ease::Type easing);

    static void Reset();

protected:
    void OnWake() override;

private:
    std::shared_ptr<Pool> ringEffectPool;
};

}  // namespace Veltrane
