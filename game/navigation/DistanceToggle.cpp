/*
 * Watches the player's horizontal distance to the registered objects and tells each one when the
 * player comes into its range or leaves it. Initialise starts a single coroutine that runs Watch
 * every frame. The objects keep their own close flag and must flip it in their callbacks, or the
 * same callback repeats every frame. All state is static: a scene load looks the player up again
 * and Unload clears everything. Two separate helpers animate an object's scale in and out.
 */
#include "game/navigation/DistanceToggle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Wait.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

std::vector<engine::Ref<IDistanceToggle>> DistanceToggle::distanceToggles;
bool DistanceToggle::isActive = false;
engine::Ref<engine::Transform> DistanceToggle::playerTransform;
engine::RoutineHandle DistanceToggle::updateCoroutine;
bool DistanceToggle::isRoutineRunning = false;
bool DistanceToggle::isInitialised = false;
engine::Subscription DistanceToggle::sceneLoadedSubscription;

namespace {

// Clears the running flag however the routine ends (stopped with its host
// included), so that the next Initialise starts a new one.
struct RunningFlag {
    bool& flag;
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
    // A copy's destructor would clear the flag while the routine still runs.
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
};

}  // namespace

void DistanceToggle::Initialise(engine::Transform* player) {
    playerTransform = player;
    isActive = true;
    isInitialised = true;
    // Without this, a repeated Initialise would handle each scene load twice.
    UnsubscribeSceneLoaded();
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        sceneLoadedSubscription =
            engine->sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
    // A routine already running picks up the new player by itself, since Watch reads the static
    // state each frame. A second one would only repeat the checks.
    if (!isRoutineRunning) updateCoroutine = Tween::InvokeCoroutine(UpdateRoutine());
}

void DistanceToggle::Unload() {
    // The handle can stay set after the routine has ended, so the flag tells whether there is
    // anything left to stop.
    if (isRoutineRunning && updateCoroutine) Tween::StopCustomCoroutine(updateCoroutine);
    updateCoroutine = {};
    distanceToggles.clear();
    isActive = false;
    isInitialised = false;
    playerTransform.reset();
    UnsubscribeSceneLoaded();
}

void DistanceToggle::UnsubscribeSceneLoaded() {
    // The engine may already be gone, and then clearing the handle is all that remains.
    if (sceneLoadedSubscription)
        if (engine::Engine* engine = engine::Engine::TryCurrent()) engine->sceneLoaded.Remove(sceneLoadedSubscription);
    sceneLoadedSubscription = {};
}

void DistanceToggle::AddObject(IDistanceToggle* toggle) {
    // An object listed twice would be checked twice per frame, so duplicates are refused.
    if (toggle != nullptr && !Contains(toggle)) distanceToggles.emplace_back(toggle);
}

void DistanceToggle::RemoveObject(IDistanceToggle* toggle) {
    std::erase_if(distanceToggles, [toggle](const auto& listed) { return listed == toggle; });
}

bool DistanceToggle::Contains(const IDistanceToggle* toggle) {
    return std::any_of(distanceToggles.begin(), distanceToggles.end(),
                       [toggle](const auto& listed) { return listed.get() == toggle; });
}

float DistanceToggle::HorizontalDistance(const IDistanceToggle& toggle) {
    // Callers have to make sure that playerTransform is set. Height is ignored: a player at (3, 5,
    // 4) and an origin at (0, 0, 0) are 5 apart.
    engine::Vector3 offset = playerTransform->position() - toggle.OriginPositionOfDT();
    offset.y = 0.0f;
    return offset.magnitude();
}

bool DistanceToggle::IsInRange(IDistanceToggle* toggle) {
    if (toggle == nullptr || !playerTransform) return false;
    // The limit itself counts as in range, the same as in Watch.
    return HorizontalDistance(*toggle) <= toggle->ActivationDistanceOfDT();
}

engine::Routine DistanceToggle::UpdateRoutine() {
    // It lives in the coroutine's frame, so destroying the suspended routine resets the flag
    // although the loop never ends by itself.
    RunningFlag running(isRoutineRunning);
    for (;;) {
        Watch();
        co_await engine::Wait::NextFrame();
    }
}

void DistanceToggle::Watch() {
    if (!isActive || !playerTransform) return;
    // A copy, so that handlers may add and remove toggles; one removed
    // during the walk is skipped, one added waits for the next frame.
    const std::vector<engine::Ref<IDistanceToggle>> toggles = distanceToggles;
    for (const auto& ref : toggles) {
        IDistanceToggle* toggle = ref.get();
        if (toggle == nullptr || !Contains(toggle) || !toggle->DistanceToggleActivated()) continue;
        // Tested again at every step because a handler may have cleared the player, for example
        // through Unload.
        if (!playerTransform) return;
        // The flag holds the side the player was on, so a callback marks a crossing. With a range
        // of 4, an open toggle at 3.9 gets the entered call, a close one at exactly 4 gets none,
        // and a close one at 4.1 gets the left call.
        const bool close = toggle->IsDistanceToggleInCloseMode();
        const float distance = HorizontalDistance(*toggle);
        const float activation = toggle->ActivationDistanceOfDT();
        if (!close && distance <= activation)
            toggle->PlayerEnteredZone();
        else if (close && distance > activation)
            toggle->PlayerLeavedZone();
    }
}

void DistanceToggle::OnSceneLoaded() {
    // Objects that went away with the old scene are dropped, and those still alive stay
    // registered.
    std::erase_if(distanceToggles, [](const auto& listed) { return !listed; });
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) {
        playerTransform = player->transform();
    } else {
        playerTransform.reset();
        // Only Initialise switches the watch on again.
        isActive = false;
    }
}

std::shared_ptr<TweenCase> DistanceToggle::RunShowAnimation(engine::Transform* transform, SimpleCallback onComplete) {
    if (transform == nullptr) return nullptr;
    // Read before zeroing, as this is the scale the tween grows back to.
    const engine::Vector3 scale = transform->localScale();
    transform->setLocalScale(engine::Vector3::zero());
    auto tween = TransformTweenCases::DOScale(transform, scale, kAnimationDuration);
    if (!tween) return nullptr;
    tween->SetEasing(Ease::Type::BackOut);
    tween->OnComplete([onComplete]() mutable {
        if (onComplete.IsSet()) onComplete.Invoke();
    });
    return tween;
}

std::shared_ptr<TweenCase> DistanceToggle::RunHideAnimation(engine::Transform* transform, SimpleCallback onComplete) {
    if (transform == nullptr) return nullptr;
    const engine::Vector3 scale = transform->localScale();
    // The transform may be destroyed while the animation runs, so the completion tests this Ref
    // before writing to it.
    engine::Ref<engine::Transform> target = transform;
    auto tween = TransformTweenCases::DOScale(transform, engine::Vector3::zero(), kAnimationDuration);
    if (!tween) return nullptr;
    tween->SetEasing(Ease::Type::BackIn);
    tween->OnComplete([target, scale, onComplete]() mutable {
        // The scale comes back before onComplete runs, so a callback can switch the object off at
        // its full size. RunShowAnimation later takes that size as its goal.
        if (target) target->setLocalScale(scale);
        if (onComplete.IsSet()) onComplete.Invoke();
    });
    return tween;
}

namespace {

// Unload doubles as the reset step. Tween::Reset is named with it, as Unload stops its coroutine
// through Tween.
const engine::ResetHook kResetHook{"DistanceToggle", &DistanceToggle::Unload, {&Tween::Reset}};

}  // namespace

}  // namespace Veltrane
