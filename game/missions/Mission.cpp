/*
 * Moves a mission through its stages and carries out what each step brings with it. StartMission
 * makes the mission Active and brings up its guidance, FinishMission takes the guidance down
 * again, and ApplyReward pays out and marks the mission Collected. These steps go through
 * SetStage, which tells the derived kind and the listeners, while LoadStage bypasses both.
 * Guidance objects get their position when they are created, so entering or leaving a sub-world
 * while subscribed rebuilds them.
 */
#include "game/missions/Mission.h"

#include <cmath>
#include <optional>

#include "engine/math/Maths.h"
#include "engine/platform/Log.h"
#include "game/camera/PreviewCamera.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/missions/MissionSave.h"
#include "game/missions/MissionsController.h"
#include "game/navigation/NavigationHelper.h"
#include "game/tools/UnlockableToolsController.h"
#include "game/world/SubworldBehavior.h"
#include "game/world/SubworldEntrance.h"
#include "game/world/SubworldExit.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldController.h"

namespace Veltrane {

namespace {

std::string RewardText(const Mission& mission, int amount) {
    switch (mission.rewardType) {
    case MissionRewardType::Resources:
        return "+" + std::to_string(amount) + " " + ToString(mission.resourceReward.currencyType);
    case MissionRewardType::Tool:
        return "tool " + std::string(ToString(mission.toolsReward.interactionToUnlock));
    case MissionRewardType::Generic:
        break;
    }
    return "unlock";
}

SubworldBehavior* ActiveSubworld() {
    Veltrane::WorldBehavior* world = WorldController::WorldBehavior();
    return world != nullptr ? world->SubworldHandler().ActiveSubworld() : nullptr;
}

// Where the player leaves a sub-world: its first exit.
std::optional<engine::Vector3> FirstExitOf(const SubworldBehavior& subworld) {
    for (const auto& exit : subworld.Exits())
        if (exit) return exit->transform()->position();
    return std::nullopt;
}

}  // namespace

// World "2" and mission "3" give "world2 missionVeltrane.Mission3" for the base class. Without a
// current world the id part is empty and the key differs, so the mission's world must be current
// when the key is built.
std::string Mission::GetSaveString() const {
    const WorldData* world = WorldController::CurrentWorld();
    const std::string worldId = world != nullptr ? world->id : std::string();
    return "world" + worldId + " mission" + SaveClassName() + id;
}

// The field is written before the hook and the event run, so code that reads MissionStage() from
// either sees the new stage; the old one reaches listeners just as the first argument.
void Mission::SetStage(Stage stage) {
    const Stage previous = missionStage;
    missionStage = stage;
    StageChanged(stage);
    OnStageChanged.Invoke(previous, stage);
}

void Mission::LoadStage(const MissionSave& save) { missionStage = save.missionStage; }

// The stage has to be set first: ActivatePreviews returns early for a Finished or Collected
// mission, so one started again from such a stage would get no guidance.
void Mission::StartMission() {
    SetStage(Stage::Active);
    engine::Log::Info("[Missions]: " + id + " started: " + title);
    if (cameraPreviewAtStart) DoCameraPreview();
    ActivatePreviews();
    SubscribeToSubworlds();
    onMissionStarted.Invoke();
}

// Listeners hear of the finish while the guidance still exists, since Deactivate follows the stage
// event. Auto-completion is asked for last, once the controller has been told of the finish.
void Mission::FinishMission() {
    SetStage(Stage::Finished);
    engine::Log::Info("[Missions]: " + id + " finished");
    Deactivate();
    MissionsController::MissionFinished();
    if (MissionsController::AutoCompleteMissions()) MissionsController::AutoCompleteMission(1.0f);
}

void Mission::ForceComplete() {
    if (missionStage == Stage::Active) FinishMission();
}

// Dropping the guidance alone would not be enough: with the mission still Active, the next
// sub-world event would bring it back.
void Mission::Deactivate() {
    UnsubscribeFromSubworlds();
    DisablePreviews();
}

// Amount 5 with multiplier 0.5 gives 2.5 and so 2, while amount 7 gives 3.5 and so 4.
int Mission::ScaledRewardAmount(int amount, float multiplier) {
    const float scaled = static_cast<float>(amount) * multiplier;
    // The default floating-point rounding mode sends ties to the even integer.
    return engine::Maths::SafeToInt(std::nearbyint(static_cast<double>(scaled)));
}

// Pays without looking at the stage, so a caller must make sure that a mission is claimed once.
// The multiplier affects resource rewards; tools and generic unlocks ignore it.
void Mission::ApplyReward(float multiplier) {
    int amount = 0;
    switch (rewardType) {
    case MissionRewardType::Tool:
        UnlockRewardTool();
        break;
    case MissionRewardType::Resources:
        amount = ScaledRewardAmount(resourceReward.amount, multiplier);
        CurrenciesController::Add(resourceReward.currencyType, amount);
        break;
    case MissionRewardType::Generic:
        // The completion event carries whatever it unlocks.
        break;
    }
    // Set after the payment, so listeners to the Collected stage find the reward already granted.
    SetStage(Stage::Collected);
    engine::Log::Info("[Missions]: " + id + " collected: " + RewardText(*this, amount));
    onMissionCompleted.Invoke();
    if (Veltrane::AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->reward.get(), kRewardVolume, 1.0f, 0.0f);
}

void Mission::DoCameraPreview() {
    if (PreviewCamera::IsActive()) return;
    PreviewCamera::Focus(GetPreviewPosition(), kPreviewFreezeTime);
}

// Safe to repeat, because the helpers below keep an object that already exists. For the same
// reason a repeat does not move the guidance.
void Mission::ActivatePreviews() {
    if (missionStage == Stage::Finished || missionStage == Stage::Collected) return;
    if (showPositionPointer) ActivatePositionPointer();
    if (showGuidingLine) ActivateGuidingLine();
    if (showGuidingArrow) ActivateGuidingArrow();
}

void Mission::ActivatePositionPointer() {
    if (positionPointerCase) return;
    positionPointerCase = NavigationHelper::CreatePositionPointer(GetPreviewPosition() + pointerPositionOffset);
    positionPointerCase->Show();
}

void Mission::ActivateGuidingLine() {
    if (guidingLineCase) return;
    guidingLineCase = NavigationHelper::CreateGuidingLine(GetPreviewPosition() + guidingLineTargetOffset);
}

void Mission::ActivateGuidingArrow() {
    if (guidingArrowCase) return;
    guidingArrowCase = NavigationHelper::CreateGuidingArrow(GetPreviewPosition() + guidingArrowTargetOffset);
}

void Mission::DisablePreviews() {
    if (positionPointerCase) {
        positionPointerCase->Disable();
        positionPointerCase.reset();
    }
    if (guidingLineCase) {
        guidingLineCase->Disable();
        guidingLineCase.reset();
    }
    if (guidingArrowCase) {
        guidingArrowCase->Disable();
        guidingArrowCase.reset();
    }
}

// Rebuilding needs the teardown first; otherwise the old objects would stay and keep pointing at
// the previous position.
void Mission::OnSubworldEnteredOrLeft() {
    DisablePreviews();
    ActivatePreviews();
}

// Take a target in sub-world A and a player in B: the result is B's first exit, then A's entrance
// once the player is outside, then the custom or default position inside A. An active sub-world
// without a usable exit also falls through to the custom or default position.
engine::Vector3 Mission::GetPreviewPosition() const {
    // The player is led to the door of the target's sub-world, and out of
    // any other sub-world first.
    if (SubworldBehavior* active = ActiveSubworld()) {
        if (!isTargetInSubworld || active != subworldBehavior.get())
            if (std::optional<engine::Vector3> exit = FirstExitOf(*active)) return *exit;
    } else if (isTargetInSubworld && subworldEntrance) {
        return subworldEntrance->transform()->position();
    }
    if (useCustomTargetPosition && customTargetPosition) return customTargetPosition->position();
    return GetDefaultPreviewPosition();
}

// Clears earlier subscriptions first, so starting a mission twice does not leave two handlers that
// rebuild the guidance twice per event.
void Mission::SubscribeToSubworlds() {
    UnsubscribeFromSubworlds();
    Veltrane::WorldBehavior* world = WorldController::WorldBehavior();
    if (world == nullptr) return;
    subscribedWorld = world;
    SubworldHandler& handler = world->SubworldHandler();
    handler.OnSubworldEnetered.Add(this, [this] { OnSubworldEnteredOrLeft(); });
    handler.OnSubworldLeft.Add(this, [this] { OnSubworldEnteredOrLeft(); });
}

// Works on the remembered world and not the current one, which may have changed since the
// subscription. Does nothing if there was none.
void Mission::UnsubscribeFromSubworlds() {
    if (subscribedWorld) {
        SubworldHandler& handler = subscribedWorld->SubworldHandler();
        handler.OnSubworldEnetered.RemoveOwner(this);
        handler.OnSubworldLeft.RemoveOwner(this);
    }
    subscribedWorld.reset();
}

void Mission::UnlockRewardTool() { UnlockableToolsController::UnlockTool(toolsReward.interactionToUnlock); }

// A kind that links no record gets null from LinkedSave, and its stage is not written.
void Mission::OnDestroy() {
    if (!SaveController::IsSaveLoaded()) return;
    if (MissionSave* save = LinkedSave()) save->missionStage = missionStage;
}

}  // namespace Veltrane
