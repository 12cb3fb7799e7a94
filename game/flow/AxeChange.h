#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

// A reward zone: a player who stays in it for 3 s is offered a rewarded ad,
// whose reward puts one of the pictures onto the axe's material for the rest
// of the scene. With forced ads off the picture changes at once. One offer per
// stay; leaving the zone cancels a pending one.
class AxeChange : public engine::Component {
public:
    static constexpr float kOfferDelay = 3.0f;  // game time
    static constexpr const char* kRemoveAdsKey = "RemoveAds";

    // Set on the component.
    int spriteIndex = 0;
    engine::Ref<engine::Material> targetMaterial;
    std::vector<engine::Ref<engine::Sprite>> spriteArray;

    engine::RoutineHandle timerCoroutine;
    // Whether the offer was made in the current stay.
    bool rewardGiven = false;

    void GiveReward();

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    static bool IsPlayer(engine::Collider& other);
    static bool AdsRemoved();
    void StopOffer();
    engine::Routine OfferAfterAWhile();
};
