#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/control/Joystick.h"
#include "game/core/ui/UIPage.h"
#include "game/energy/EnergyUIPanel.h"
#include "game/missions/MissionUIPanel.h"
#include "game/missions/UIMissionRewardPopUp.h"
#include "game/pages/UIWorldChangePopUp.h"

namespace Veltrane {

// The in-game page (heads-up display), shown once a world has loaded. For now
// it holds the on-screen joystick, opens and closes at once and logs that it
// opened; its panels and buttons join it later.
class UIGame : public UIPage {
public:
    // Set on the page (scene data).
    engine::Ref<Veltrane::Joystick> joystick;
    UIWorldChangePopUp worldTransitionPopUp;
    // The energy meter; hidden while the energy system is off.
    engine::Ref<EnergyUIPanel> hungerUI;

    Veltrane::Joystick* Joystick() const { return joystick.get(); }
    UIWorldChangePopUp& WorldTransitionPopUp() { return worldTransitionPopUp; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Set on the page: the mission panel and the mission reward pop-up.
    engine::Ref<MissionUIPanel> missionUI;
    engine::Ref<UIMissionRewardPopUp> missionRewardPopUp;

    // Set on the page: the picture behind it, which shows the sky.
    engine::Ref<engine::RawImage> backgroundImage;

    void SetBackgroundTexture(engine::Texture* texture);

    // Draws the eye to the upgrades button (an upgrade mission asks for it).
    void HighlightUpgradesButton() { upgradesButtonHighlighted = true; }
    void StopUpgradesButtonHighlight() { upgradesButtonHighlighted = false; }
    bool IsUpgradesButtonHighlighted() const { return upgradesButtonHighlighted; }

private:
    bool upgradesButtonHighlighted = false;
};

}  // namespace Veltrane
