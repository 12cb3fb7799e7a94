#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/startup/LoadingTask.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// The loading sequence: runs the loading tasks one after another, then
// announces the end of loading. Main thread only.
class GameLoading {
public:
    using LoadingCallback = engine::Event<float, const std::string&>;

    GameLoading() = delete;

    // Both variants run as a routine of the routine host.
    static void SimpleLoad(SimpleCallback onSceneLoaded = {});
    static void LoadGameScene(SimpleCallback onSceneLoaded = {});

    static void AddTask(std::shared_ptr<LoadingTask> loadingTask);
    // Raises OnLoading with the background load's progress (0 without one).
    static void SetLoadingMessage(const std::string& message);
    static void EnableManualControlMode();
    static void MarkAsReadyToHide();

    static engine::Subscription AddOnLoading(std::function<void(float, const std::string&)> callback);
    static void RemoveOnLoading(engine::Subscription subscription);
    static engine::Subscription AddOnLoadingFinished(std::function<void()> callback);
    static void RemoveOnLoadingFinished(engine::Subscription subscription);

    // The component whose routines carry the sequence. The tween engine's
    // component takes this role once it exists; the initialiser sets itself.
    static void SetRoutineHost(engine::Component* host);
    static engine::Component* RoutineHost();

    static const std::string& LoadingMessage();
    static bool IsReadyToHide();
    static bool IsManualControlMode();
    static const std::vector<std::shared_ptr<LoadingTask>>& LoadingTasks();

    static constexpr float kMinimumLoadingTime = 2.0f;
    static constexpr float kReadyToHideReminderDelay = 10.0f;

    // Forgets the process-wide state (tests).
    static void Reset();

private:
    static void Start(engine::Routine routine);
    static engine::Routine RunTasks();
    static engine::Routine SimpleLoadRoutine(SimpleCallback onSceneLoaded);
    static engine::Routine LoadGameSceneRoutine(SimpleCallback onSceneLoaded);
    static void Finish(SimpleCallback& onSceneLoaded);
    static void RaiseOnLoading(float state, const std::string& message);
};

}  // namespace Veltrane
