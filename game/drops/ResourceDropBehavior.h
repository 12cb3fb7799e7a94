#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/tween/TweenCase.h"
#include "game/drops/DropAnimation.h"
#include "game/navigation/IWorldItemCollector.h"
#include "game/navigation/WorldItemCollectorCase.h"
#include "game/sources/IResourcePicker.h"

namespace Veltrane {

// A pickable resource lying on the ground. Its thrower calls Initialise,
// SetDropAnimation, SetDisableTime, Throw and optionally ActivateAutoPick;
// a picker then offers to take it (PerformPick) and, when it accepts, takes
// it (OnObjectPicked). It lives in its kind's drop pool and goes back there
// by deactivating.
class ResourceDropBehavior : public engine::Component, public IWorldItemCollector {
public:
    // The built-in throw's flight.
    static constexpr float kThrowDuration = 0.5f;
    static constexpr float kThrowMinDistance = 1.0f;
    static constexpr float kThrowMaxDistance = 1.2f;
    // The flights to a picker.
    static constexpr float kPickFlightDuration = 0.2f;
    static constexpr float kPickFlightHeight = 1.0f;
    static constexpr float kAutoPickFlightHeight = 0.5f;
    // Berries give a little energy to whoever picks them.
    static constexpr float kBerriesEnergy = 3.0f;
    // What throwers pass to SetDisableTime.
    static constexpr float kDefaultDisableTime = 30.0f;

    // Moves a drop towards a target's point and scales it; ends when the drop
    // is gone, and also when the target is, in which case onTargetLost runs
    // instead of the completion.
    class DropTweenCase : public TweenCase {
    public:
        DropTweenCase(engine::Transform* drop, engine::Transform* target, engine::Vector3 offset,
                      engine::Vector3 targetScale);
        bool Validate() override;
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

        std::function<void()> onTargetLost;

    private:
        engine::Ref<engine::Transform> dropTransform;
        engine::Ref<engine::Transform> targetTransform;
        engine::Vector3 offset;
        engine::Vector3 startPosition;
        engine::Vector3 startScale;
        engine::Vector3 targetScale;
        engine::Vector3 lastTargetPosition;
    };

    // Set on the template.
    Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Wood;
    float verticalOffset = 0.0f;

    ResourceDropBehavior* Initialise(std::int32_t amount);
    ResourceDropBehavior* SetDropAnimation(DropAnimation* animation);
    ResourceDropBehavior* SetDisableTime(float seconds);
    ResourceDropBehavior* ActivateAutoPick(float delay, IResourcePicker* target);
    ResourceDropBehavior* Throw(engine::Transform* dropParent, engine::Vector3 startPosition,
                                engine::Vector3 hitPosition);
    void PerformPick(IResourcePicker* target);
    void OnObjectPicked(IResourcePicker* target, bool playAnimation);
    void OnWorldItemCollected() override;
    void Unload();

    Veltrane::CurrencyType CurrencyType() const { return currencyType; }
    float VerticalOffset() const { return verticalOffset; }
    bool IsFlying() const { return isFlying; }
    bool IsPicked() const { return isPicked; }
    bool IsAutoPickupActive() const { return isAutoPickupActive; }
    std::int32_t DropAmount() const { return dropAmount; }

    // Raised once, when the drop is picked; then cleared.
    engine::Event<> ResourcePicked;

    // The built-in throw's landing point around a thrower (draws from the
    // seeded generator).
    static engine::Vector3 ChooseBuiltInEnd(engine::Vector3 throwerPosition, float verticalOffset);

private:
    engine::Routine BuiltInThrow(engine::Vector3 start, engine::Vector3 end);
    void OnLanded();
    void StopThrow();
    void KillAutoPickFlight();
    void ForgetCollectorCase();
    static void PlayStorageSound(engine::AudioClip* clip, engine::Vector3 position);

    engine::Ref<DropAnimation> dropAnimation;
    std::shared_ptr<WorldItemCollectorCase> collectorCase;
    bool isFlying = false;
    bool isPicked = false;
    bool isAutoPickupActive = false;
    float autoPickupDelay = 0.0f;
    engine::Ref<IResourcePicker> autoPickupTarget;
    std::shared_ptr<TweenCase> autoPickupTweenCase;
    std::shared_ptr<TweenCase> pickTweenCase;
    engine::RoutineHandle animationCoroutine;
    std::int32_t dropAmount = 0;
};

}  // namespace Veltrane
