#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/navigation/IDistanceToggle.h"

namespace Veltrane {

class TweenCase;

// The proximity watch of world objects that show themselves when the player
// comes near. Every frame each watched object is told when the player comes
// within its activation distance or goes beyond it, measured horizontally.
// Objects may join or leave the watch from inside those calls: a leaving
// one is not told again, a joining one is watched from the next frame.
class DistanceToggle {
public:
    static constexpr float kAnimationDuration = 0.2f;

    DistanceToggle() = delete;

    static void Initialise(engine::Transform* playerTransform);
    static void Unload();

    static void AddObject(IDistanceToggle* toggle);
    static void RemoveObject(IDistanceToggle* toggle);
    static bool IsInRange(IDistanceToggle* toggle);
    static void Enable() { isActive = true; }
    static void Disable() { isActive = false; }

    // The scale pop of the watched objects: from zero back to the current
    // scale (BackOut), and from the current scale to zero (BackIn), after
    // which the scale is put back. The objects switch their own visibility
    // in onComplete. Each returns the running animation (none without a
    // transform or a tween engine), so that it can be stopped.
    static std::shared_ptr<TweenCase> RunShowAnimation(engine::Transform* transform, SimpleCallback onComplete = {});
    static std::shared_ptr<TweenCase> RunHideAnimation(engine::Transform* transform, SimpleCallback onComplete = {});

    static bool IsActive() { return isActive; }
    static bool IsInitialised() { return isInitialised; }
    static engine::Transform* PlayerTransform() { return playerTransform.get(); }
    static size_t Count() { return distanceToggles.size(); }

private:
    static engine::Routine UpdateRoutine();
    static void Watch();
    static bool Contains(const IDistanceToggle* toggle);
    static float HorizontalDistance(const IDistanceToggle& toggle);
    static void OnSceneLoaded();
    static void UnsubscribeSceneLoaded();

    static std::vector<engine::Ref<IDistanceToggle>> distanceToggles;
    static bool isActive;
    static engine::Ref<engine::Transform> playerTransform;
    static engine::RoutineHandle updateCoroutine;
    static bool isRoutineRunning;
    static bool isInitialised;
    static engine::Subscription sceneLoadedSubscription;
};

}  // namespace Veltrane
