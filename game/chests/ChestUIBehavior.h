#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorial/IGamepadInteraction.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Veltrane {

class ChestBehavior;
class TweenCase;

// The small canvas over a locked chest: its price with a buy button, or an
// ad button. It fades in while the player stands near and out when the
// player leaves or the chest is unlocked; while shown, the gamepad prompt
// offers it too.
class ChestUIBehavior : public engine::Component, public IGamepadInteraction {
public:
    static constexpr const char* kDescription = "Open Chest";
    static constexpr const char* kMonetizationMissingWarning = "Monetization module is missing!";
    static constexpr float kFadeDuration = 0.2f;
    // Room left and right of the price on the buy button.
    static constexpr float kPurchaseButtonPadding = 50.0f;

    // Set on the component.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Button> adsButton;

    void Initialise(ChestBehavior* chest);
    void Activate();
    void Disable();

    // IGamepadInteraction
    std::string Description() const override { return kDescription; }
    void Interact() override;

    ChestBehavior* Chest() const;
    bool IsShown() const;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnPurchaseButtonClicked();
    void OnAdButtonClicked();
    void FitPurchaseButton();
    void StopFade();
    void LeavePrompt();

    engine::Ref<ChestBehavior> chestBehavior;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<TweenCase> stateTweenCase;
};

}  // namespace Veltrane
