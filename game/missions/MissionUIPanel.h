#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionCollectUICase.h"
#include "game/missions/MissionTaskUICase.h"
#include "game/missions/MissionUnlockUICase.h"

namespace Veltrane {

class TweenCase;

// The mission panel in a corner of the in-game page: the active mission's
// title and progress in the layout its kind asks for, then a "complete"
// card with the reward once it finishes. A tap previews the target, or
// claims a finished resource reward.
class MissionUIPanel : public engine::Component {
public:
    static constexpr float kBackgroundPopDuration = 0.2f;
    static constexpr float kCompleteCardPopDuration = 0.15f;
    static constexpr int kCloudElements = 10;
    static constexpr engine::Vector2 kCloudTargetPosition{-100.0f, -250.0f};

    // Set on the component.
    engine::Ref<engine::Button> clickHandler;
    engine::Ref<engine::GameObject> previewIconObject;
    engine::Ref<engine::GameObject> missionCompletePanel;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> backgroundObj;
    MissionCollectUICase collectMission;
    MissionUnlockUICase buildMission;
    MissionTaskUICase taskMission;

    void Initialise();
    void ActivateMission(Mission* mission);
    void OnRewardClaimed();
    void OnMissionClicked();
    void SetTitle(const std::string& text);
    void ActivateUIPanel(MissionUICase::Type type, Mission* mission);
    void DisableUIPanels();
    void ActivateReward();
    // A layout redrew itself on an event of its own (a hit, a payment).
    void OnCaseRedrawn();

    Mission* ActiveMission() const { return activeMission.get(); }
    MissionUICase* ActiveUICase() const { return activeUICase; }
    engine::RectTransform* FloatingCloudSpawn() const { return floatingCloundSpawn.get(); }
    engine::RectTransform* FloatingCloudTarget() const { return floatingCloundTarget.get(); }

protected:
    // Hidden until a chain starts.
    void OnWake() override;
    void OnFrame() override;

private:
    void OnStageChanged(Mission::Stage previous, Mission::Stage current);
    void UpdateActiveCase();
    void DisableActiveCase();
    void CreateCloudRectangles();
    void PopIn(engine::GameObject& object, float duration);
    // "[Mission panel]: ..." whenever what the panel shows changes.
    void LogShown(const std::string& shown);

    engine::Ref<Mission> activeMission;
    std::array<MissionUICase*, 3> missionUICases{};
    MissionUICase* activeUICase = nullptr;
    engine::Ref<engine::RectTransform> floatingCloundSpawn;
    engine::Ref<engine::RectTransform> floatingCloundTarget;
    engine::Subscription clickSubscription;
    bool clickRegistered = false;
    std::shared_ptr<TweenCase> completeCardTween;
    std::string lastLogged;
};

}  // namespace Veltrane
