#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/Joystick.h"
#include "game/core/currencies/CurrenciesUIController.h"
#include "game/core/ui/UIPage.h"
#include "game/energy/EnergyUIPanel.h"
#include "game/missions/MissionUIPanel.h"
#include "game/missions/UIMissionRewardPopUp.h"
#include "game/pages/UIWorldChangePopUp.h"

namespace Veltrane {

class GamepadIndicatorUI;
class PlayerBehavior;
class TutorialCanvasController;
class TweenCase;

// The in-game page (heads-up display), shown once a world has loaded: the
// joystick, the currency strip, the energy meter, the inventory counter with
// its red dot, and the inventory and pause buttons.
class UIGame : public UIPage {
public:
    static constexpr float kRedDotDuration = 0.2f;
    static constexpr float kShineStartSpeed = 0.5f;
    static constexpr const char* kFullText = "FULL!";

    // Set on the page (scene data).
    engine::Ref<engine::RectTransform> safeAreaRectTransform;
    engine::Ref<Veltrane::Joystick> joystick;
    engine::Ref<Veltrane::CurrenciesUIController> currenciesUIController;
    UIWorldChangePopUp worldTransitionPopUp;
    // The energy meter; hidden while the energy system is off.
    engine::Ref<EnergyUIPanel> hungerUI;
    engine::Ref<engine::Button> upgradesButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> inventoryButton;
    engine::Ref<engine::Image> inventoryShine;
    engine::Ref<engine::RectTransform> inventoryRedDot;
    engine::Ref<engine::Text> inventoryCapacityText;
    engine::Ref<engine::GameObject> inventoryTutorial;
    // The picture behind the page, which shows the sky.
    engine::Ref<engine::RawImage> backgroundImage;
    // The tutorial overlay and the gamepad prompt.
    engine::Ref<Veltrane::TutorialCanvasController> tutorialCanvasController;
    engine::Ref<Veltrane::GamepadIndicatorUI> gamepadInteractor;

    Veltrane::Joystick* Joystick() const { return joystick.get(); }
    Veltrane::CurrenciesUIController* CurrenciesUIController() const { return currenciesUIController.get(); }
    EnergyUIPanel* HungerUI() const { return hungerUI.get(); }
    UIWorldChangePopUp& WorldTransitionPopUp() { return worldTransitionPopUp; }
    // The player whose inventory the counter shows; none between worlds.
    PlayerBehavior* BoundPlayer() const { return player.get(); }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Set on the page: the mission panel and the mission reward pop-up.
    engine::Ref<Veltrane::MissionUIPanel> missionUI;
    engine::Ref<UIMissionRewardPopUp> missionRewardPopUp;
    Veltrane::MissionUIPanel* MissionUIPanel() const { return missionUI.get(); }
    UIMissionRewardPopUp* MissionRewardPopUp() const { return missionRewardPopUp.get(); }

    // Draws the eye to the upgrades button with the tutorial pointer (an
    // upgrade mission asks for it).
    void HighlightUpgradesButton();
    void StopUpgradesButtonHighlight();
    bool IsUpgradesButtonHighlighted() const { return upgradesButtonHighlighted; }

    // Follows the world's current player: lets go of the previous one's
    // inventory, listens to the new one's and redraws. Called on show and
    // whenever a world has loaded, since the page stays up across a change.
    void BindToCurrentPlayer();
    void UpdateInventoryUI();
    void SetBackgroundTexture(engine::Texture* texture);
    void SetInventoryTutorialState(bool state);

    void OnInventoryButtonClicked();
    void OnUpgradesButonClicked();
    void OnPauseButtonClicked();

    bool IsShineRunning() const { return shineRunning; }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Unbind();
    void KillInventoryTweens();

    engine::Ref<PlayerBehavior> player;
    std::shared_ptr<TweenCase> redDotTween;
    bool shineRunning = false;
    float shineSpeed = kShineStartSpeed;
    bool upgradesButtonHighlighted = false;
};

}  // namespace Veltrane
