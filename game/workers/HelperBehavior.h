/*
 * Declares the component where a worker's world, navigation, graphics, hitting and resource giving
 * meet, one interface for each. Calls are expected in order: OnWake finds the sibling components,
 * OnWorldLoaded sets up the save record and inventory, and OnNavMeshInitialised then decides
 * whether the worker opens. States reach it through the public methods, above all the active task,
 * the hit target and the rest position. References to other objects can go empty, so the pointer
 * accessors may return null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/player/CharacterGraphicsHolder.h"
#include "game/player/ICharacterGraphics.h"
#include "game/sources/IHitter.h"
#include "game/workers/HelperInventory.h"
#include "game/workers/HelperSave.h"
#include "game/workers/HelperTaskType.h"
#include "game/workers/INavMeshAgent.h"
#include "game/workers/NavMeshAgentBehaviour.h"
#include "game/workers/SimpleEmoteBehavior.h"
#include "game/world/IWorldElement.h"
#include "game/zones/IResourceGiver.h"

namespace Veltrane {

class AbstractHitableBehavior;
class BaseTask;
class BuildingComplexBehavior;
class GroundTileComplexBehavior;
class HelperGraphics;
class HelperStateMachine;
class TweenCase;
class IUnlockableComplex;

// A worker: locked until its chains open (or from the start), then it picks
// its own jobs from its world's task list, walks to them on the navigation
// mesh, works them through its state machine and rests in between.
class HelperBehavior : public engine::Component,
                       public IWorldElement,
                       public INavMeshAgent,
                       public ICharacterGraphics<HelperGraphics>,
                       public IHitter,
                       public IResourceGiver {
public:
    // This and the next three names are matched as text by the animator and its clips, so a rename
    // has to be made on both sides.
    static constexpr const char* kMovementMultiplierParameter = "Movement Multiplier";
    static constexpr const char* kOpeningParameter = "Opening";
    static constexpr const char* kSittingParameter = "Sitting";
    static constexpr const char* kOpeningClipName = "Opening";
    // The model's pop-in when a hidden worker appears.
    static constexpr float kSpawnAnimationSeconds = 0.3f;

    // Set on the component.
    std::string id;
    // Linked as the worker's model on world load; the waiting animation also plays on it directly.
    engine::Ref<HelperGraphics> defaultGraphics;
    // When set, it wins over the spot drawn from the world's rest zone.
    engine::Ref<engine::Transform> customRestPoint;
    // Makes the worker wait for a linked chain. Without it, or with both lists below empty, the
    // worker opens once the navigation mesh is ready.
    bool specialOpeningLogic = false;
    // Hides the whole object during the wait and adds the pop-in on opening.
    bool disableObjectIfZoneIsLocked = false;
    std::vector<engine::Ref<GroundTileComplexBehavior>> linkedTiles;
    std::vector<engine::Ref<BuildingComplexBehavior>> linkedBuildings;
    // Optional; replaces the clip named by kOpeningClipName while the worker waits.
    engine::Ref<engine::AnimationClip> openingAnimation;
    // A mask of task types. Its Storing bit also decides whether the worker collects the drops of
    // what it hits.
    HelperTaskType availableTasks = HelperTaskType::None;
    float tasksDistance = 0.0f;
    SimpleEmoteBehavior emoteBehavior;
    HelperInventory inventory;

    const std::string& ID() const { return id; }
    HelperTaskType AvailableTaskTypes() const { return availableTasks; }
    float TasksDistance() const { return tasksDistance; }
    HelperInventory& Inventory() { return inventory; }
    const HelperInventory& Inventory() const { return inventory; }
    SimpleEmoteBehavior& EmoteBehavior() { return emoteBehavior; }
    Veltrane::NavMeshAgentBehaviour& NavMeshAgentBehaviour() { return navMeshAgentBehaviour; }
    HelperGraphics* Graphics() const { return graphicsHolder.CharacterGraphics(); }
    HelperStateMachine* StateMachine() const { return stateMachine.get(); }
    engine::Collider* CharacterCollider() const { return characterCollider.get(); }
    AbstractHitableBehavior* TtargetHitableBehavior() const { return targetHitableBehavior.get(); }
    // The temporary shared_ptr is gone on return, so the pointer is good for just as long as the
    // task's owner keeps it. Ask again on a later frame instead of storing it.
    BaseTask* ActiveTask() const { return activeTask.lock().get(); }
    bool IsRunning() const { return isRunning; }
    // True for a worker opened in an earlier session even before it opens in this load.
    bool IsOpened() const;
    bool IsInitialised() const { return isInitialised; }
    engine::Vector3 Position() const;

    void SetActiveTask(BaseTask* task);
    void UnlinkActiveTask();
    BaseTask* FindAvailableTask();
    engine::Vector3 GetRestPosition() const;
    // Passing null sends the worker back to its place in the rest zone.
    void SetCustomResetPoint(engine::Transform* point) { customRestPoint = point; }
    void SetTargetHitableObject(AbstractHitableBehavior* hittable);
    void SnapToHittable(AbstractHitableBehavior& hittable);
    void OnResourceHit();
    void ActivateSittingAnimation() { SetAnimatorBool(kSittingParameter, true); }
    void DisableSittingAnimation() { SetAnimatorBool(kSittingParameter, false); }
    void ActivateWaitingAnimation();
    void DisableWaitingAnimation() { SetAnimatorBool(kOpeningParameter, false); }
    void DisableInteraction();

    // The worker's chains opened (or it needs none): it is unlocked, says so
    // and starts looking for work. Runs once per world load.
    void OnLinkedElementOpened();

    // Raised when the worker opens.
    SimpleCallback HelperUnlocked;

    // IWorldElement
    int InitialisationOrder() const override { return 10; }
    BaseWorldBehavior* LinkedWorldBehavior() const override;
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override;
    void OnWorldUnloaded() override;

    // ICharacterGraphics
    engine::Transform* Transform() const override { return transform(); }
    void OnGraphicsUpdated(HelperGraphics* model) override;
    void OnGraphicsUnloaded(HelperGraphics* /*model*/) override {}

    // INavMeshAgent
    void OnNavMeshInitialised() override;
    void OnNavMeshAgentStartedMovement(engine::Vector3 point) override;
    void OnNavMeshAgentStopped() override;

    // IResourcePicker / IHitter
    bool AutoPickResources() const override { return true; }
    engine::Transform* SnappingTransform() const override { return transform(); }
    void OnResourcePickPerformed(ResourceDropBehavior* drop) override;

    // IResourceGiver
    engine::Vector3 FlyingResourceSpawnPosition() const override;
    float LastTimeResourceGiven() const override { return lastTimeResourceGiven; }
    // A walking worker hands nothing over; giving becomes possible when the agent reports a stop.
    bool IsResourceGivingBlocked() const override { return isRunning; }
    bool HasResource(const Resource& resource) const override;
    std::int32_t GetResourceCount(CurrencyType type) const override;
    void GiveResource(const Resource& resource) override;
    // CurrentCapacity is read here as the amount held, not as the room left.
    bool HasResources() const override { return inventory.CurrentCapacity() > 0; }
    bool IsPlayer() const override { return false; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::vector<IUnlockableComplex*> LinkedChains() const;
    bool IsAnyLinkedElementsOpened() const;
    void CheckIfLinkedElementsOpened();
    void UnsubscribeFromLinkedChains();
    void SetAnimatorBool(const char* name, bool value);
    void UpdateMovementMultiplier();
    void PlaySpawnAnimation();
    void StopSpawnAnimation();

    Veltrane::NavMeshAgentBehaviour navMeshAgentBehaviour;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Collider> characterCollider;
    CharacterGraphicsHolder<HelperGraphics> graphicsHolder;
    // Kept so that an unload or a new pop-in can kill the running one.
    std::shared_ptr<TweenCase> spawnCase;
    engine::Ref<HelperStateMachine> stateMachine;
    engine::Ref<AbstractHitableBehavior> targetHitableBehavior;
    engine::Ref<BaseWorldBehavior> linkedWorld;
    SaveRecord<HelperSave> helperSave;
    // Weak because whoever offers the task owns it; once destroyed it reads as no task.
    std::weak_ptr<BaseTask> activeTask;
    // Empty until a rest position is first needed in a load. It is mutable because the const
    // GetRestPosition fills it, and without a linked world it would keep the origin until the next
    // load.
    mutable std::optional<engine::Vector3> zoneRestPosition;
    float lastTimeResourceGiven = 0.0f;
    // Covers the current load; the save record carries the opening across loads.
    bool isOpened = false;
    // Copied from availableTasks on world load, so a later change to the mask does not reach it
    // until the next load.
    bool isStoringResourcesActive = false;
    // Set and cleared by the two movement callbacks.
    bool isRunning = false;
    // Keeps OnFrame idle until the world has loaded and the parts it updates are set up.
    bool isInitialised = false;
};

}  // namespace Veltrane
