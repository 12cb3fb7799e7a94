/*
 * Presents a finished mission's reward and turns closing into a claim. OnMissionFinished picks the
 * reward's details for Show; both buttons call the controller's CompleteMission, which pays and
 * then calls Hide. Closing does not hide the pop-up by itself, so a refused claim leaves it open.
 */
#include "game/missions/UIMissionRewardPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/control/UIGamepadButton.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsController.h"

namespace Veltrane {

void UIMissionRewardPopUp::OnWake() { RegisterButtons(); }

void UIMissionRewardPopUp::RegisterButtons() {
    engine::Ref<UIMissionRewardPopUp> self = this;
    auto close = [self] {
        if (self) self->ClosePanelButton();
    };
    // Each button has its own flag: one set late is hooked up by the next Show, and none is hooked
    // twice.
    if (fadeButton && !fadeButtonRegistered) {
        fadeButton->onClick.Add(this, close);
        fadeButtonRegistered = true;
    }
    if (continueButton && !continueButtonRegistered) {
        continueButton->onClick.Add(this, close);
        continueButtonRegistered = true;
    }
}

void UIMissionRewardPopUp::OnMissionFinished(Mission* mission) {
    if (mission == nullptr) return;
    if (mission->RewardType() == MissionRewardType::Generic)
        Show(mission->GenericReward().RewardInfo());
    else if (mission->RewardType() == MissionRewardType::Tool)
        Show(mission->ToolsReward().RewardInfo());
}

void UIMissionRewardPopUp::Show(const RewardInfo& info) {
    RegisterButtons();
    shown = info;
    isShown = true;
    gameObject()->SetActive(true);
    fadeAnimation.Show(kFadeDuration);
    panelBackScaleAnimation.Show(kScaleMultiplier, kScaleDuration);
    if (headerText) headerText->setText(info.headerText);
    if (previewIcon) previewIcon->setSprite(info.PreviewIcon());
    if (mainText) mainText->setText(info.mainText);
    if (buttonText) buttonText->setText(info.buttonText);
    // All tags go off first, so that Popup is the only one left enabled.
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Popup);
    engine::Log::Info("[Missions]: reward pop-up: " + info.headerText + " " + info.mainText);
}

void UIMissionRewardPopUp::Hide() {
    isShown = false;
    // CompleteMission calls Hide after claims that had no pop-up too; an inactive object ends here
    // and the gamepad tags stay untouched.
    if (!gameObject()->activeSelf()) return;
    fadeAnimation.Hide(kFadeDuration);
    engine::Ref<engine::GameObject> object = gameObject();
    // The object is switched off only after the shrink, and may be gone by then, so the callback
    // holds a reference it can test.
    panelBackScaleAnimation.Hide(kScaleMultiplier, kScaleDuration, 0.0f, false, [object] {
        if (object) object->SetActive(false);
    });
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
}

void UIMissionRewardPopUp::ClosePanelButton() { MissionsController::CompleteMission(); }

}  // namespace Veltrane
