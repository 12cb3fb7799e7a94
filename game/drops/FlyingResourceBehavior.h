#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseCollection.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/drops/FlyingResourceAnimation.h"

namespace Veltrane {

// The icon that carries an amount from a giver to a taker. A transfer takes
// it from its kind's flying pool and places it; the taker flies it to itself
// and, on arrival, adds the amount and lets the icon go back to its pool.
class FlyingResourceBehavior : public engine::Component {
public:
    // The built-in flight.
    static constexpr float kMoveDuration = 0.7f;
    static constexpr float kScaleInDuration = 0.2f;
    static constexpr float kScaleOutDuration = 0.1f;
    static constexpr float kScaleOutDelay = 0.6f;

    // Set on the template.
    Veltrane::CurrencyType resourceType = Veltrane::CurrencyType::Wood;

    void InitAtPosition(engine::Vector3 spawnPosition, std::int32_t amount);
    // None is ignored.
    void SetCustomAnimation(FlyingResourceAnimation* animation);
    // The case whose completion is the arrival. A destination that goes away
    // mid-flight ends the flight without the arrival: the icon goes back to
    // its pool.
    std::shared_ptr<TweenCase> PlayAnimation(engine::Transform* destination, SimpleCallback onCompleted);
    // Ends the flight without its arrival.
    void Unload();

    static void SetDefaultFlyingAnimation(FlyingResourceAnimation* animation);
    static void Reset() { defaultFlyingAnimation = nullptr; }

    Veltrane::CurrencyType ResourceType() const { return resourceType; }
    std::int32_t Amount() const { return amount; }
    bool IsFlying() const { return animationTweenCollection != nullptr; }

protected:
    void OnFrame() override;

private:
    std::shared_ptr<TweenCaseCollection> BuiltInFlight(engine::Transform* destination, SimpleCallback onCompleted);

    static engine::Ref<FlyingResourceAnimation> defaultFlyingAnimation;

    std::int32_t amount = 0;
    engine::Ref<FlyingResourceAnimation> flyingResourceAnimation;
    std::shared_ptr<TweenCaseCollection> animationTweenCollection;
    engine::Ref<engine::Transform> flightDestination;
};

}  // namespace Veltrane
