#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/missions/MissionRewardType.h"
#include "game/missions/MissionUICase.h"
#include "game/missions/UIMissionRewardPopUp.h"
#include "game/navigation/ArrowLinePointerCase.h"
#include "game/navigation/ArrowPointerCase.h"
#include "game/navigation/PositionPointerCase.h"
#include "game/tools/InteractionAnimationType.h"

namespace Veltrane {

class MissionSave;
class SubworldBehavior;
class SubworldEntrance;
class WorldBehavior;

// One step of a world's chain of missions, on a direct child of the world's
// missions holder. The kinds derive from it and decide what they wait for;
// the base carries the stage, the reward, the guidance and the camera preview.
class Mission : public engine::Component {
public:
    enum class Stage { Uninitialised = 0, Active = 1, Finished = 2, Collected = 3 };
    // (previous stage, current stage)
    using OnStageChangedCallback = engine::Event<Stage, Stage>;

    struct ResourceRewardData {
        Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Coins;
        int amount = 0;

        Veltrane::CurrencyType CurrencyType() const { return currencyType; }
        int Amount() const { return amount; }
    };
    struct ToolRewardData {
        InteractionAnimationType interactionToUnlock = InteractionAnimationType::Default;
        UIMissionRewardPopUp::RewardInfo uiRewardInfo;

        InteractionAnimationType InteractionToUnlock() const { return interactionToUnlock; }
        const UIMissionRewardPopUp::RewardInfo& RewardInfo() const { return uiRewardInfo; }
    };
    struct GenericRewardData {
        UIMissionRewardPopUp::RewardInfo uiRewardInfo;

        const UIMissionRewardPopUp::RewardInfo& RewardInfo() const { return uiRewardInfo; }
    };

    // How long the preview camera holds on the target.
    static constexpr float kPreviewFreezeTime = 1.5f;
    static constexpr float kRewardVolume = 0.7f;

    // Set on the component.
    std::string id;
    std::string title;
    MissionRewardType rewardType = MissionRewardType::Resources;
    ResourceRewardData resourceReward;
    ToolRewardData toolsReward;
    GenericRewardData genericReward;
    bool useCustomTargetPosition = false;
    engine::Ref<engine::Transform> customTargetPosition;
    bool cameraPreviewAtStart = false;
    bool showPositionPointer = false;
    engine::Vector3 pointerPositionOffset{0.0f, 4.0f, 0.0f};
    bool showGuidingLine = false;
    engine::Vector3 guidingLineTargetOffset;
    bool showGuidingArrow = false;
    engine::Vector3 guidingArrowTargetOffset;
    bool isTargetInSubworld = false;
    engine::Ref<SubworldEntrance> subworldEntrance;
    engine::Ref<SubworldBehavior> subworldBehavior;
    SimpleCallback onMissionStarted;
    // Run once the reward has been claimed.
    SimpleCallback onMissionCompleted;

    // Raised on every stage change, also when the stage stays the same.
    OnStageChangedCallback OnStageChanged;

    const std::string& ID() const { return id; }
    const std::string& Title() const { return title; }
    MissionRewardType RewardType() const { return rewardType; }
    const ResourceRewardData& ResourceReward() const { return resourceReward; }
    const ToolRewardData& ToolsReward() const { return toolsReward; }
    const GenericRewardData& GenericReward() const { return genericReward; }
    engine::Transform* CustomPointerLocation() const { return customTargetPosition.get(); }
    Stage MissionStage() const { return missionStage; }
    bool IsDirty() const { return isDirty; }
    PositionPointerCase* PositionPointer() const { return positionPointerCase.get(); }
    ArrowLinePointerCase* GuidingLine() const { return guidingLineCase.get(); }
    ArrowPointerCase* GuidingArrow() const { return guidingArrowCase.get(); }

    virtual MissionUICase::Type MissionUIType() const { return MissionUICase::Type::Collect; }
    // Each kind obtains and links its save record here.
    virtual void Initialise() {}
    // Each kind starts the mission here, or finishes it at once.
    virtual void Activate() {}
    // Stops the guidance and the sub-world subscriptions; kinds call it first.
    virtual void Deactivate();
    virtual float GetProgress() const { return 0.0f; }
    virtual std::string GetFormattedProgress() const { return {}; }
    // The kind's natural guidance target.
    virtual engine::Vector3 GetDefaultPreviewPosition() const { return {}; }
    bool ShowCustomPointerFieldEditor() const { return showPositionPointer && useCustomTargetPosition; }

    // "world<world id> mission<class name><mission id>".
    std::string GetSaveString() const;
    // The class name the save key carries, namespace included.
    virtual const char* SaveClassName() const { return "Veltrane.Mission"; }

    void StartMission();
    void FinishMission();
    // Finishes an active mission; nothing otherwise.
    void ForceComplete();
    void SetStage(Stage stage);
    void ApplyReward(float multiplier);
    void DoCameraPreview();
    void ActivatePreviews();
    void DisablePreviews();
    engine::Vector3 GetPreviewPosition() const;
    void OnUIUpdated() { isDirty = false; }
    // Takes the stage the record holds, without the stage event.
    void LoadStage(const MissionSave& save);

    // The resource reward scaled by the multiplier: the product in single
    // precision, then the nearest integer with ties to the even one.
    static int ScaledRewardAmount(int amount, float multiplier);

protected:
    // Run by SetStage before the event is raised.
    virtual void StageChanged(Stage /*stage*/) {}
    virtual void ActivatePositionPointer();
    virtual void ActivateGuidingLine();
    virtual void ActivateGuidingArrow();

    // The kind's record, once linked; the base keeps none.
    virtual MissionSave* LinkedSave() const { return nullptr; }
    // A world switch destroys the mission before the store flushes again: the
    // record takes the last stage now, so no progress made since the last
    // save is lost.
    void OnDestroy() override;

    Stage missionStage = Stage::Uninitialised;
    bool isDirty = false;
    std::shared_ptr<PositionPointerCase> positionPointerCase;
    std::shared_ptr<ArrowLinePointerCase> guidingLineCase;
    std::shared_ptr<ArrowPointerCase> guidingArrowCase;

private:
    void SubscribeToSubworlds();
    void UnsubscribeFromSubworlds();
    void OnSubworldEnteredOrLeft();
    void UnlockRewardTool();

    // The world whose sub-world passages the mission listens to.
    engine::Ref<Veltrane::WorldBehavior> subscribedWorld;
};

}  // namespace Veltrane
