/*
 * Drives the mission panel from the active mission's stage and dirty flag. ActivateMission listens
 * to the mission's stage event and picks a layout by its kind, or goes straight to the reward card
 * if the mission is already finished. OnFrame then redraws the layout while the mission is active
 * and dirty, and the stage event swaps it for the card on finishing. OnRewardClaimed plays the
 * payout animation and closes the panel. Initialise must run before ActivateMission, because it
 * fills the list of layouts that is searched there.
 */
#include "game/missions/MissionUIPanel.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/ui/FloatingCloud.h"
#include "game/core/ui/UIController.h"
#include "game/missions/MissionsController.h"
#include "game/pages/UIGame.h"

namespace Veltrane {

namespace {

engine::RectTransform* CreateRectangle(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    return engine::RectTransform::Of(*object);
}

}  // namespace

void MissionUIPanel::OnWake() { gameObject()->SetActive(false); }

void MissionUIPanel::Initialise() {
    // Undoes the hiding done in OnWake.
    gameObject()->SetActive(true);
    missionUICases = {&collectMission, &buildMission, &taskMission};
    for (MissionUICase* uiCase : missionUICases) {
        uiCase->Initialise(this);
        if (engine::GameObject* parent = uiCase->ParentObject()) parent->SetActive(false);
    }
    // Each loaded world initialises the panel again: one tap handler and one
    // pair of cloud rectangles serve them all.
    if (clickHandler && !clickRegistered) {
        engine::Ref<MissionUIPanel> self = this;
        // The handler tests its own reference to the panel before calling into it.
        clickSubscription = clickHandler->onClick.Add(this, [self] {
            if (self) self->OnMissionClicked();
        });
        clickRegistered = true;
    }
    CreateCloudRectangles();
}

void MissionUIPanel::CreateCloudRectangles() {
    if (floatingCloundSpawn && floatingCloundTarget) return;
    UIGame* page = UIController::GetPage<UIGame>();
    // Without the game page, the rectangles go under the panel's own parent.
    engine::Transform* pageTransform = page != nullptr ? page->transform() : transform()->parent();
    floatingCloundSpawn = CreateRectangle("[floating cloud spawn]", pageTransform);
    if (rewardText) floatingCloundSpawn->transform()->setPosition(rewardText->transform()->position());
    floatingCloundTarget = CreateRectangle("[floating cloud target]", pageTransform);
    // Equal anchors pin the rectangle to a single point of the page, so the position set below is
    // an offset from that point.
    floatingCloundTarget->setAnchorMin({1.0f, 1.0f});
    floatingCloundTarget->setAnchorMax({1.0f, 1.0f});
    floatingCloundTarget->setAnchoredPosition(kCloudTargetPosition);
}

// Grows the object from nothing with a slight overshoot. If no tween could be made, the scale is
// set to full at once, as the object would otherwise stay at zero size.
void MissionUIPanel::PopIn(engine::GameObject& object, float duration) {
    object.transform()->setLocalScale(engine::Vector3::zero());
    if (auto tween = TransformTweenCases::DOScale(object.transform(), engine::Vector3::one(), duration))
        tween->SetEasing(Ease::Type::BackOut);
    else
        object.transform()->setLocalScale(engine::Vector3::one());
}

void MissionUIPanel::ActivateMission(Mission* mission) {
    if (backgroundObj) {
        // Popped in just when it was hidden, so moving from one mission to the next does not
        // replay the animation.
        if (!backgroundObj->activeSelf()) PopIn(*backgroundObj, kBackgroundPopDuration);
        backgroundObj->SetActive(true);
    }
    if (previewIconObject) previewIconObject->SetActive(true);
    if (missionCompletePanel) missionCompletePanel->SetActive(false);
    // Without this the previous mission's stage changes would still switch the panel, which by
    // then shows another mission.
    if (activeMission) activeMission->OnStageChanged.RemoveOwner(this);
    DisableActiveCase();

    activeMission = mission;
    if (mission == nullptr) return;
    mission->OnStageChanged.Add(
        this, [this](Mission::Stage previous, Mission::Stage current) { OnStageChanged(previous, current); });
    // A mission loaded as Finished raises no stage event, so the card has to be brought up here.
    if (mission->MissionStage() == Mission::Stage::Finished) {
        ActivateReward();
        return;
    }
    ActivateUIPanel(mission->MissionUIType(), mission);
    SetTitle(engine::Format(mission->Title()));
    UpdateActiveCase();
}

// Hides the layout but leaves activeUICase set; ActivateUIPanel is what replaces it.
void MissionUIPanel::DisableActiveCase() {
    if (activeUICase == nullptr) return;
    if (engine::GameObject* parent = activeUICase->ParentObject()) parent->SetActive(false);
    activeUICase->Disable();
}

// The first layout of the wanted type wins. If none matches, activeUICase stays null, and setting
// the title or updating the layout does nothing.
void MissionUIPanel::ActivateUIPanel(MissionUICase::Type type, Mission* mission) {
    activeUICase = nullptr;
    for (MissionUICase* uiCase : missionUICases) {
        if (uiCase == nullptr || uiCase->MissionType() != type) continue;
        if (engine::GameObject* parent = uiCase->ParentObject()) parent->SetActive(true);
        uiCase->Activate(mission);
        activeUICase = uiCase;
        return;
    }
}

void MissionUIPanel::SetTitle(const std::string& text) {
    if (activeUICase != nullptr) activeUICase->SetTitle(text);
}

void MissionUIPanel::DisableUIPanels() {
    for (MissionUICase* uiCase : missionUICases)
        if (uiCase != nullptr)
            if (engine::GameObject* parent = uiCase->ParentObject()) parent->SetActive(false);
}

// Relies on the layout's UpdateUI to clear the dirty flag through OnUIUpdated; one that did not
// would be redrawn on each frame.
void MissionUIPanel::OnFrame() {
    if (!activeMission || activeMission->MissionStage() != Mission::Stage::Active || !activeMission->IsDirty()) return;
    UpdateActiveCase();
}

void MissionUIPanel::UpdateActiveCase() {
    if (activeUICase == nullptr) return;
    activeUICase->UpdateUI();
    OnCaseRedrawn();
}

// Feeds the log and draws nothing. A mission that is no longer active is skipped, as
// ActivateReward logs its own line.
void MissionUIPanel::OnCaseRedrawn() {
    if (activeUICase == nullptr || !activeMission || activeMission->MissionStage() != Mission::Stage::Active) return;
    LogShown(engine::Format(activeMission->Title()) + ": " + activeUICase->ShownProgress());
}

void MissionUIPanel::OnStageChanged(Mission::Stage /*previous*/, Mission::Stage current) {
    if (activeUICase == nullptr) return;
    if (current == Mission::Stage::Finished) {
        ActivateReward();
        DisableActiveCase();
        return;
    }
    UpdateActiveCase();
}

// A resource reward of 50 Wood is shown as 50 followed by the sprite for Wood. This is the plain
// amount, before a multiplier given to ApplyReward. An amount below 1 leaves the text empty, and
// the log line then ends at "complete".
void MissionUIPanel::ActivateReward() {
    if (!activeMission) return;
    if (previewIconObject) previewIconObject->SetActive(false);
    if (missionCompletePanel) {
        if (!missionCompletePanel->activeSelf()) PopIn(*missionCompletePanel, kCompleteCardPopDuration);
        missionCompletePanel->SetActive(true);
    }
    std::string text;
    switch (activeMission->RewardType()) {
    case MissionRewardType::Tool:
        text = "TOOL UNLOCKED";
        break;
    case MissionRewardType::Generic:
        text = "NEW BUILDING";
        break;
    case MissionRewardType::Resources: {
        const Mission::ResourceRewardData& reward = activeMission->ResourceReward();
        if (reward.Amount() >= 1)
            text = engine::Format("{0} <sprite name={1}>", reward.Amount(), ToString(reward.CurrencyType()));
        break;
    }
    }
    if (rewardText) rewardText->setText(text);
    LogShown(engine::Format(activeMission->Title()) + ": complete" + (text.empty() ? "" : ", " + text));
}

void MissionUIPanel::OnRewardClaimed() {
    DisableUIPanels();
    if (activeMission && activeMission->RewardType() == MissionRewardType::Resources) {
        // Only the animation: the claim has already paid the amount.
        const std::string key = ToString(activeMission->ResourceReward().CurrencyType());
        if (FloatingCloud::IsRegistered(key))
            FloatingCloud::SpawnCurrency(key, floatingCloundSpawn.get(), floatingCloundTarget.get(), kCloudElements,
                                         "");
    }
    if (missionCompletePanel && missionCompletePanel->activeSelf()) {
        // An earlier closing tween is ended first, so that two of them do not scale the card at
        // once.
        TweenExtensions::KillActive(completeCardTween);
        engine::Ref<engine::GameObject> card = missionCompletePanel;
        completeCardTween =
            TransformTweenCases::DOScale(card->transform(), engine::Vector3::zero(), kCompleteCardPopDuration);
        // Runs when the tween completes, by which time the card may be gone, hence the check. The
        // scale returns to one after hiding, so the card is not left at zero size for its next
        // use.
        auto hide = [card] {
            if (!card) return;
            card->SetActive(false);
            card->transform()->setLocalScale(engine::Vector3::one());
        };
        // With no tween there is no completion to wait for, so the card is hidden straight away.
        if (completeCardTween)
            completeCardTween->SetEasing(Ease::Type::BackIn)->OnComplete(hide);
        else
            hide();
    }
    if (backgroundObj) backgroundObj->SetActive(false);
}

// The click sound comes before the mission check, so a tap is heard even when there is nothing to
// preview or claim. A mission in the Uninitialised or Collected stage gets no further response.
void MissionUIPanel::OnMissionClicked() {
    if (AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->buttonSound.get(), 1.0f, 1.0f);
    if (!activeMission) return;
    switch (activeMission->MissionStage()) {
    case Mission::Stage::Active:
        activeMission->DoCameraPreview();
        Haptic::Play(Haptic::HAPTIC_LIGHT);
        break;
    case Mission::Stage::Finished:
        // Tools and other unlocks are claimed on their pop-up.
        if (activeMission->RewardType() != MissionRewardType::Resources) break;
        MissionsController::CompleteMission();
        Haptic::Play(Haptic::HAPTIC_MEDIUM);
        break;
    default:
        break;
    }
}

// Compares with the last line written, so redraws that change nothing visible do not fill the log.
void MissionUIPanel::LogShown(const std::string& shown) {
    if (shown == lastLogged) return;
    lastLogged = shown;
    engine::Log::Info("[Mission panel]: " + shown);
}

}  // namespace Veltrane
