/*
 * Runs the queued loading tasks as a routine, then either finishes at once or first loads the next
 * scene in the background. Both variants share RunTasks, Finish and one process-wide LoadingState,
 * through which setters, listeners and the running routine meet. The scene variant can be held
 * open by a minimum time and, in manual mode, until MarkAsReadyToHide is called.
 */
#include "game/core/startup/GameLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

namespace {

struct LoadingState {
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
    std::shared_ptr<engine::AsyncOperation> loadingOperation;
    std::string loadingMessage;
    bool isReadyToHide = false;
    bool manualControlMode = false;
    GameLoading::LoadingCallback onLoading;
    engine::Event<> onLoadingFinished;
    engine::Ref<engine::Component> host;
};

LoadingState& State() {
    // Built on first use, so a call made during static initialisation of another source file still
    // finds it ready.
    static LoadingState state;
    return state;
}

}  // namespace

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) { Start(SimpleLoadRoutine(std::move(onSceneLoaded))); }

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
    // Raises OnLoading before the routine starts, so subscribers must already be added to hear
    // this message.
    SetLoadingMessage("Loading..");
    Start(LoadGameSceneRoutine(std::move(onSceneLoaded)));
}

void GameLoading::Start(engine::Routine routine) {
    // The sequence runs on the tween engine's component when it is up, as
    // every framework routine does; the initialiser hosts it otherwise.
    if (Tween::instance) {
        Tween::InvokeCoroutine(std::move(routine));
        return;
    }
    engine::Component* host = RoutineHost();
    // The routine is handed to nobody on this path and is destroyed on return; the log line is the
    // only signal.
    if (host == nullptr) {
        engine::Log::Error("[Loading]: There is no component to run the loading sequence on.");
        return;
    }
    host->StartRoutine(std::move(routine));
}

engine::Routine GameLoading::RunTasks() {
    LoadingState& state = State();
    size_t index = 0;
    // An index and a fresh size each pass let tasks be added while the sequence waits: growth
    // would invalidate an iterator, and late tasks still run.
    while (index < state.loadingTasks.size()) {
        const std::shared_ptr<LoadingTask> task = state.loadingTasks[index];
        if (!task->IsActive()) task->Activate();
        // The frame wait follows even a finished task, so three tasks that finish on activation
        // take three frames. One that never finishes holds the sequence here. Finished tasks stay
        // in the list, and a second run starts again from index 0.
        if (task->IsFinished()) ++index;
        co_await engine::Wait::NextFrame();
    }
}

void GameLoading::Finish(SimpleCallback& onSceneLoaded) {
    // The caller's own callback runs before the shared subscribers.
    if (onSceneLoaded.IsSet()) onSceneLoaded.Invoke();
    if (State().onLoadingFinished.HasSubscribers()) State().onLoadingFinished.Invoke();
}

engine::Routine GameLoading::SimpleLoadRoutine(SimpleCallback onSceneLoaded) {
    co_await RunTasks();
    Finish(onSceneLoaded);
}

engine::Routine GameLoading::LoadGameSceneRoutine(SimpleCallback onSceneLoaded) {
    LoadingState& state = State();
    // Cleared before the tasks run, so a mark left from an earlier load does not count, while one
    // made by a task does.
    state.isReadyToHide = false;
    // Taken before the tasks, so their time counts towards the minimum: after 1.5 s of tasks, only
    // 0.5 s of the 2 s is left.
    float realTime = engine::Time::realtimeSinceStartup();
    co_await RunTasks();

    engine::Engine& engine = engine::Engine::Current();
    // An active scene with index 0 gives 1, and so does having no active scene.
    const int nextScene = (engine.activeScene() ? engine.activeScene()->buildIndex() : 0) + 1;
    if (engine.sceneCount() < nextScene) engine::Log::Error("[Loading]: First scene is missing!");
    const float minimumFinishTime = realTime + kMinimumLoadingTime;
    state.loadingOperation = engine.LoadSceneAsync(nextScene);
    if (state.loadingOperation) {
        state.loadingOperation->allowSceneActivation = false;
        for (;;) {
            realTime = engine::Time::realtimeSinceStartup();
            RaiseOnLoading(1.0f, state.loadingMessage);
            // Activation does not wait for the minimum time: a scene ready after 0.5 s is let in
            // then, while the loop goes on until 2 s have passed.
            if (state.loadingOperation->progress() >= 0.9f) state.loadingOperation->allowSceneActivation = true;
            if (state.loadingOperation->isDone() && realTime >= minimumFinishTime) break;
            co_await engine::Wait::NextFrame();
        }
    }

    // Read only after the load, so a task can still turn the mode on. It stays on for later loads
    // until Reset.
    if (state.manualControlMode) {
        // Stands in for a 10 s delayed call in scaled time.
        const float remindAt = engine::Time::time() + kReadyToHideReminderDelay;
        bool reminded = false;
        while (!state.isReadyToHide) {
            // Logs once per wait and ends nothing: the loop has no timeout. In scaled time, a
            // paused game also delays the reminder.
            if (!reminded && engine::Time::time() >= remindAt) {
                reminded = true;
                engine::Log::Error(
                    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading "
                    "process.");
            }
            co_await engine::Wait::NextFrame();
        }
    }

    RaiseOnLoading(1.0f, "Done");
    // Gives listeners one frame with "Done" before the finish callbacks run.
    co_await engine::Wait::NextFrame();
    Finish(onSceneLoaded);
}

void GameLoading::RaiseOnLoading(float state, const std::string& message) {
    if (State().onLoading.HasSubscribers()) State().onLoading.Invoke(state, message);
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> loadingTask) {
    // A null task is dropped here, so RunTasks can use each entry unchecked.
    if (loadingTask) State().loadingTasks.push_back(std::move(loadingTask));
}

void GameLoading::SetLoadingMessage(const std::string& message) {
    LoadingState& state = State();
    state.loadingMessage = message;
    // The operation is kept after its load ends, so later messages carry its progress instead of
    // 0.
    const float progress = state.loadingOperation ? state.loadingOperation->progress() : 0.0f;
    RaiseOnLoading(progress, message);
}

void GameLoading::EnableManualControlMode() { State().manualControlMode = true; }
void GameLoading::MarkAsReadyToHide() { State().isReadyToHide = true; }

engine::Subscription GameLoading::AddOnLoading(std::function<void(float, const std::string&)> callback) {
    return State().onLoading.Add(std::move(callback));
}
void GameLoading::RemoveOnLoading(engine::Subscription subscription) { State().onLoading.Remove(subscription); }
engine::Subscription GameLoading::AddOnLoadingFinished(std::function<void()> callback) {
    return State().onLoadingFinished.Add(std::move(callback));
}
void GameLoading::RemoveOnLoadingFinished(engine::Subscription subscription) {
    State().onLoadingFinished.Remove(subscription);
}

void GameLoading::SetRoutineHost(engine::Component* host) { State().host = host; }
engine::Component* GameLoading::RoutineHost() { return State().host.get(); }

const std::string& GameLoading::LoadingMessage() { return State().loadingMessage; }
bool GameLoading::IsReadyToHide() { return State().isReadyToHide; }
bool GameLoading::IsManualControlMode() { return State().manualControlMode; }
const std::vector<std::shared_ptr<LoadingTask>>& GameLoading::LoadingTasks() { return State().loadingTasks; }

// Assigns in place, so references held by a running routine stay valid; it drops tasks,
// subscribers and host but does not stop that routine.
void GameLoading::Reset() { State() = LoadingState(); }

namespace {

const engine::ResetHook kResetHook{"GameLoading", &GameLoading::Reset, {&Tween::Reset}};

}  // namespace

}  // namespace Veltrane
