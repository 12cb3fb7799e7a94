#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Veltrane {

// The torch: a light the player switches on for a while. A number of lights
// are free (the stored count of those used survives runs); after them each
// light costs a rewarded advertisement, which a hint then announces. While
// the light burns its trigger is out, and when it goes out the trigger's
// disabling counts the player as outside the camp fire's area.
class TorchSystem : public engine::Component {
public:
    static constexpr const char* kFreeChanceKey = "freeChance";
    static constexpr const char* kRemoveAdsKey = "RemoveAds";

    static engine::Ref<TorchSystem> instance;

    // Set on the component.
    engine::Ref<engine::GameObject> targetLight;
    float lightDuration = 10.0f;
    // The game controller's torch bar when none is set here.
    engine::Ref<engine::Image> timerFillImage;
    float timer = 0.0f;
    bool isLightOn = false;
    engine::Ref<engine::GameObject> Trigger;
    // How many lights are free.
    int FreeChance = 0;

    // Asks for a light: a free one while any is left, else through a
    // rewarded advertisement when one is ready.
    void TurnOnLight();
    // Lights the torch (the advertisement's reward).
    void TorchOn();
    void TurnOffLight();

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static bool AdsRemoved();
    bool FreeLightsUsedUp() const;
    void ShowHintWhenFreeLightsAreUsedUp() const;
    void SetFill(float fill);
};

}  // namespace Veltrane
