/*
 * Runs a worker's life from world load to unload and links its parts. Loading prepares graphics,
 * inventory and save record; once the navigation mesh is ready the worker either opens or waits
 * for its linked chains, and opening starts the state machine. From then on the states use the
 * worker to hold a task, turn towards a target and rest. Movement callbacks set isRunning, which
 * drives the animator and blocks giving resources. Unloading stops the machine and drops the chain
 * subscriptions.
 */
#include "game/workers/HelperBehavior.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "game/buildings/BuildingComplexBehavior.h"
#include "game/buildings/GroundTileComplexBehavior.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/energy/UnchargedWorkScope.h"
#include "game/resources/Resource.h"
#include "game/sources/AbstractHitableBehavior.h"
#include "game/workers/BaseTask.h"
#include "game/workers/HelperGraphics.h"
#include "game/workers/HelperStateMachine.h"
#include "game/workers/TaskHandler.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

namespace {
// Horizontal distance below which the worker counts as standing on the target and has no direction
// to face.
constexpr float kMinDirection = 0.00001f;
}

void HelperBehavior::OnWake() {
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    characterCollider = GetComponent<engine::Collider>();
    navMeshAgentBehaviour.Initialise(this, this, navMeshAgent.get());
    stateMachine = GetComponent<HelperStateMachine>();
    if (HelperStateMachine* machine = stateMachine.get()) {
        // Held disabled until OnLinkedElementOpened enables and starts it, so a locked worker does
        // not look for work.
        machine->setEnabled(false);
        machine->Initialise(this, &navMeshAgentBehaviour);
    }
    emoteBehavior.Initialise();
}

BaseWorldBehavior* HelperBehavior::LinkedWorldBehavior() const { return linkedWorld.get(); }

void HelperBehavior::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorld = world; }

void HelperBehavior::OnWorldLoaded() {
    isInitialised = true;
    // Cleared on each load; until the worker opens again, IsOpened answers from the save record
    // fetched below.
    isOpened = false;
    graphicsHolder.Initialise(this, nullptr);
    graphicsHolder.LinkGraphics(defaultGraphics.get());
    inventory.Initialise(this);
    // The id is part of the key, so workers need different ids to keep their records apart.
    helperSave = SaveRecord<HelperSave>(HelperSave::kKeyPrefix + id);
    isStoringResourcesActive = HasFlag(availableTasks, HelperTaskType::Storing);
    // Makes the next GetRestPosition draw a new spot from the world's rest zone.
    zoneRestPosition.reset();
}

void HelperBehavior::OnGraphicsUpdated(HelperGraphics* model) { model->Initialise(this); }

void HelperBehavior::PlaySpawnAnimation() {
    HelperGraphics* model = Graphics();
    if (model == nullptr) return;
    // Kills a pop-in still under way, so that two tweens do not scale the same model.
    StopSpawnAnimation();
    model->transform()->setLocalScale(engine::Vector3::zero());
    spawnCase = TransformTweenCases::DOScale(model->transform(), engine::Vector3::one(), kSpawnAnimationSeconds);
    if (spawnCase) spawnCase->SetEasing(Ease::Type::BackOut);
}

void HelperBehavior::StopSpawnAnimation() {
    if (spawnCase) spawnCase->Kill();
    spawnCase.reset();
}

void HelperBehavior::OnWorldUnloaded() {
    StopSpawnAnimation();
    navMeshAgentBehaviour.Unload();
    emoteBehavior.Unload();
    if (HelperStateMachine* machine = stateMachine.get()) machine->StopMachine();
    // A worker unloaded while still locked is subscribed to its chains under its own key.
    UnsubscribeFromLinkedChains();
}

bool HelperBehavior::IsOpened() const {
    if (isOpened) return true;
    const HelperSave* record = helperSave.get();
    return record != nullptr && record->IsOpened;
}

engine::Vector3 HelperBehavior::Position() const { return transform()->position(); }

// Gathers tiles first, then buildings, and leaves out references whose object is gone, so callers
// can use the pointers without a test.
std::vector<IUnlockableComplex*> HelperBehavior::LinkedChains() const {
    std::vector<IUnlockableComplex*> chains;
    for (const auto& tile : linkedTiles)
        if (GroundTileComplexBehavior* chain = tile.get()) chains.push_back(chain);
    for (const auto& building : linkedBuildings)
        if (BuildingComplexBehavior* chain = building.get()) chains.push_back(chain);
    return chains;
}

// Takes one of three ways. A worker open in the save is moved to its rest position and opened
// again; one without special opening logic, or with no linked chains, opens where it stands; the
// others play the waiting animation until a chain opens. It needs the save record and linked
// world, so it must come after OnWorldLoaded.
void HelperBehavior::OnNavMeshInitialised() {
    if (IsOpened()) {
        navMeshAgentBehaviour.Warp(GetRestPosition());
        OnLinkedElementOpened();
        return;
    }
    if (!specialOpeningLogic || (linkedTiles.empty() && linkedBuildings.empty())) {
        OnLinkedElementOpened();
        return;
    }
    // Hidden before subscribing: a chain that is already open may call back at once, and hiding
    // afterwards would undo the opening.
    if (disableObjectIfZoneIsLocked) gameObject()->SetActive(false);
    ActivateWaitingAnimation();
    for (const auto& tile : linkedTiles)
        if (GroundTileComplexBehavior* chain = tile.get()) {
            chain->SubscribeOnFullyUnlocked(this, [this] { CheckIfLinkedElementsOpened(); });
            chain->InvokeOrSubscribe([this] { CheckIfLinkedElementsOpened(); });
        }
    for (const auto& building : linkedBuildings)
        if (BuildingComplexBehavior* chain = building.get()) {
            chain->SubscribeOnFullyUnlocked(this, [this] { CheckIfLinkedElementsOpened(); });
            chain->InvokeOrSubscribe([this] { CheckIfLinkedElementsOpened(); });
        }
    // Catches a chain that is open but has not called back. If a callback has already started the
    // machine, the second call returns early.
    if (IsAnyLinkedElementsOpened()) OnLinkedElementOpened();
}

// One open tile or building is enough; the others may stay locked.
bool HelperBehavior::IsAnyLinkedElementsOpened() const {
    for (const auto& tile : linkedTiles)
        if (tile && tile->IsOpen()) return true;
    for (const auto& building : linkedBuildings)
        if (building && building->IsOpen()) return true;
    return false;
}

void HelperBehavior::CheckIfLinkedElementsOpened() {
    if (IsAnyLinkedElementsOpened()) OnLinkedElementOpened();
}

// Opening runs once per world load: a chain may report itself open more than
// once while the worker subscribes, and a second opening would restart a
// task under way and announce the worker again.
void HelperBehavior::OnLinkedElementOpened() {
    HelperStateMachine* machine = stateMachine.get();
    if (machine != nullptr && machine->IsPlaying) return;
    // Applies to workers opened from the save too, so a worker with this option pops in on each
    // load.
    if (disableObjectIfZoneIsLocked) {
        gameObject()->SetActive(true);
        PlaySpawnAnimation();
    }
    UnsubscribeFromLinkedChains();
    engine::Log::Info("[Helper]: " + id + " unlocked");
    isOpened = true;
    HelperUnlocked.Invoke();
    if (HelperSave* record = helperSave.get()) {
        // On the next load IsOpened finds this and the worker skips the wait for its chains.
        record->IsOpened = true;
        SaveController::MarkAsSaveIsRequired();
    }
    if (machine != nullptr) {
        // Undoes the disabling done in OnWake before the machine is started.
        machine->setEnabled(true);
        machine->StartMachine(HelperStateMachineState::WaitingForTask);
    }
    DisableWaitingAnimation();
}

void HelperBehavior::UnsubscribeFromLinkedChains() {
    for (IUnlockableComplex* chain : LinkedChains()) chain->UnsubscribeOnFullyUnlocked(this);
}

void HelperBehavior::OnFrame() {
    if (!isInitialised) return;
    navMeshAgentBehaviour.Update();
    emoteBehavior.Update();
    // Refreshed just while moving; OnNavMeshAgentStopped writes the final zero.
    if (isRunning) UpdateMovementMultiplier();
}

// Gives the animator the share of full speed the agent really reaches: a velocity of 3 at speed 4
// sets 0.75, so the steps slow down with the worker.
void HelperBehavior::UpdateMovementMultiplier() {
    engine::NavMeshAgent* agent = navMeshAgent.get();
    engine::Animator* animator = Graphics() != nullptr ? Graphics()->Animator() : nullptr;
    if (agent == nullptr || animator == nullptr) return;
    // An agent that may not move at all stands still rather than dividing by
    // its zero speed.
    float multiplier = agent->speed > 0.0f ? agent->velocity().magnitude() / agent->speed : 0.0f;
    animator->SetFloat(kMovementMultiplierParameter, multiplier);
}

void HelperBehavior::OnNavMeshAgentStartedMovement(engine::Vector3 /*point*/) {
    isRunning = true;
    UpdateMovementMultiplier();
}

void HelperBehavior::OnNavMeshAgentStopped() {
    isRunning = false;
    if (engine::Animator* animator = Graphics() != nullptr ? Graphics()->Animator() : nullptr)
        animator->SetFloat(kMovementMultiplierParameter, 0.0f);
}

void HelperBehavior::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = Graphics() != nullptr ? Graphics()->Animator() : nullptr)
        animator->SetBool(name, value);
}

void HelperBehavior::ActivateWaitingAnimation() {
    HelperGraphics* model = defaultGraphics.get();
    if (model == nullptr) return;
    // The clip is swapped before the parameter is set, so the animator enters the waiting pose
    // with this worker's own clip.
    if (openingAnimation) model->Interaction().OverrideAnimation(kOpeningClipName, openingAnimation.get());
    if (engine::Animator* animator = model->Animator()) animator->SetBool(kOpeningParameter, true);
}

void HelperBehavior::DisableInteraction() {
    if (HelperGraphics* model = Graphics()) model->Interaction().Disable();
}

// Releases the old task first, so passing null simply clears it and setting the same task again
// leaves it taken. The task must be owned by a shared_ptr; otherwise weak_from_this yields an
// empty pointer and ActiveTask returns null.
void HelperBehavior::SetActiveTask(BaseTask* task) {
    UnlinkActiveTask();
    if (task == nullptr) return;
    activeTask = task->weak_from_this();
    task->Take();
}

void HelperBehavior::UnlinkActiveTask() {
    // A task its owner has already destroyed fails to lock, and then there is nothing to reset.
    if (std::shared_ptr<BaseTask> task = activeTask.lock()) task->Reset();
    activeTask.reset();
}

// Returns null without a world or a handler, the same answer as when the handler has no fitting
// task.
BaseTask* HelperBehavior::FindAvailableTask() {
    BaseWorldBehavior* world = linkedWorld.get();
    TaskHandler* handler = world != nullptr ? world->TaskHandler() : nullptr;
    return handler != nullptr ? handler->GetAvailableTask(*this) : nullptr;
}

engine::Vector3 HelperBehavior::GetRestPosition() const {
    // Read anew on each call, so a rest point that moves takes the worker's resting place with it.
    if (engine::Transform* point = customRestPoint.get()) return point->position();
    // Drawn from the world's rest zone at the first need in each load, so a
    // worker with its own spot takes nothing from the shared random sequence.
    if (!zoneRestPosition) {
        BaseWorldBehavior* world = linkedWorld.get();
        zoneRestPosition = world != nullptr ? world->GetHelperRestPosition() : engine::Vector3::zero();
    }
    return *zoneRestPosition;
}

void HelperBehavior::SetTargetHitableObject(AbstractHitableBehavior* hittable) { targetHitableBehavior = hittable; }

// Turns the worker towards the target's snapping point and, if the target sets a distance, slides
// it to that distance. Each call covers a share t of what remains: 0.02 s at a multiplier of 5
// gives t = 0.1. With the snapping point at x 10, a distance of 2 and the worker at x 4, the
// wanted place is x 8 and this call moves it to 4.4.
void HelperBehavior::SnapToHittable(AbstractHitableBehavior& hittable) {
    engine::Transform* snapping = hittable.SnappingTransform();
    if (snapping == nullptr) return;
    engine::Vector3 toTarget = snapping->position() - Position();
    // Height is left out of the direction so that the worker does not tilt up or down.
    toTarget.y = 0.0f;
    engine::Vector3 direction = toTarget.magnitude() < kMinDirection ? engine::Vector3::zero() : toTarget.normalized();
    float t = engine::Time::deltaTime() * hittable.SnappingSpeedMultiplier();
    if (direction.sqrMagnitude() > 0.0f)
        transform()->setRotation(
            engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::LookRotation(direction), t));
    if (hittable.HasSnappingDistance()) {
        // Takes the snapping point's height, so the worker drifts to that height as well. With a
        // zero direction the wanted place is the snapping point itself.
        engine::Vector3 wanted = snapping->position() - direction * hittable.SnappingDistance();
        // On a long frame t can pass 1; the clamp ends the slide at the wanted place.
        transform()->setPosition(engine::Vector3::Lerp(Position(), wanted, std::clamp(t, 0.0f, 1.0f)));
    }
}

void HelperBehavior::OnResourceHit() {
    AbstractHitableBehavior* target = targetHitableBehavior.get();
    if (target == nullptr) return;
    // The worker's work costs the player's energy nothing.
    UnchargedWorkScope notThePlayers;
    // Only a worker that may store collects the drops of what it hits.
    target->GetHit(Position(), true, isStoringResourcesActive ? this : nullptr);
    // Lets go of a target this hit has used up, so further hits do nothing until a state sets a
    // new one.
    if (!target->IsActive()) targetHitableBehavior.reset();
}

void HelperBehavior::OnResourcePickPerformed(ResourceDropBehavior* drop) {
    if (drop == nullptr) return;
    if (!inventory.IsFull()) inventory.TryToAdd(drop->CurrencyType(), drop->DropAmount(), false);
    // A full worker still takes the drop off the ground.
    drop->OnObjectPicked(this, true);
}

// One unit above the worker's position, so resources leave from its body and not from the ground.
engine::Vector3 HelperBehavior::FlyingResourceSpawnPosition() const {
    return Position() + engine::Vector3{0.0f, 1.0f, 0.0f};
}

bool HelperBehavior::HasResource(const Resource& resource) const {
    return inventory.HasResource(resource.currency, resource.amount);
}

std::int32_t HelperBehavior::GetResourceCount(CurrencyType type) const { return inventory.GetResourceCount(type); }

void HelperBehavior::GiveResource(const Resource& resource) {
    // A kind the inventory has no slot for takes nothing away; the time below is stamped in either
    // case.
    if (HelperInventory::Slot* slot = inventory.GetResource(resource.currency)) slot->Substract(resource.amount);
    lastTimeResourceGiven = engine::Time::time();
}

}  // namespace Veltrane
