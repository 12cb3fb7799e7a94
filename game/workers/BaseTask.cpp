#include "game/workers/BaseTask.h"

#include "engine/math/Vector3.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/TaskHandler.h"

namespace Veltrane {

BaseTask::BaseTask(HelperTaskType type, engine::Transform* targetTransform, int priority, bool skipIfTaken,
                   float offsetRadius)
    : type(type),
      priority(priority),
      skipIfTaken(skipIfTaken),
      targetTransform(targetTransform),
      offsetRadius(offsetRadius) {}

BaseTask::~BaseTask() { Destroy(); }

void BaseTask::Register(TaskHandler* handler) {
    if (handler == nullptr || handler == taskHandler) return;
    Destroy();
    taskHandler = handler;
    taskHandler->RegisterTask(this);
}

void BaseTask::Activate() {
    isActive = true;
    isTaken = false;
}

void BaseTask::Disable() {
    isActive = false;
    isTaken = false;
}

void BaseTask::Destroy() {
    if (taskHandler == nullptr) return;
    taskHandler->RemoveTask(this);
    taskHandler = nullptr;
}

void BaseTask::Take() {
    if (isActive) isTaken = true;
}

void BaseTask::Reset() { isTaken = false; }

bool BaseTask::IsInRange(const HelperBehavior& worker) const {
    if (worker.TasksDistance() <= 0.0f) return true;
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return false;
    return engine::Vector3::Distance(worker.GetRestPosition(), target->position()) <= worker.TasksDistance();
}

bool BaseTask::IsPathExists(HelperBehavior& worker) const {
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return false;
    engine::Vector3 point = target->position();
    if (offsetRadius > 0.0f) point = point + (worker.Position() - point).normalized() * offsetRadius;
    return worker.NavMeshAgentBehaviour().PathExists(point);
}

bool BaseTask::Validate(const HelperBehavior& /*worker*/) const { return true; }

bool BaseTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::WaitingForTask;
    return true;
}

int BaseTask::GetPriority(const HelperBehavior& /*worker*/) const { return priority; }

std::string BaseTask::ToString() const {
    auto flag = [](bool value) { return value ? "True" : "False"; };
    return std::to_string(static_cast<unsigned>(type)) + " (P:" + std::to_string(priority) +
        ") IsActive:" + flag(isActive) + "; IsTaken:" + flag(isTaken) + ";";
}

}  // namespace Veltrane
