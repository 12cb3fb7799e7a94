/*
 * Holds the common state of a worker task and its link to the handler that lists it. Register adds
 * the task to a handler, and Destroy or the destructor takes it off again. In between, the active
 * and taken flags change through small methods that each end by calling a hook. The range, path,
 * validity, state and priority queries give default answers for a particular worker.
 */
#include "game/workers/BaseTask.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/TaskHandler.h"

namespace Veltrane {

namespace {

constexpr std::array<std::pair<HelperTaskType, const char*>, 11> kTaskTypeNames{{
    {HelperTaskType::GatherWood, "GatherWood"},
    {HelperTaskType::GatherStone, "GatherStone"},
    {HelperTaskType::GatherBerry, "GatherBerry"},
    {HelperTaskType::GatherCoconut, "GatherCoconut"},
    {HelperTaskType::GatherGrass, "GatherGrass"},
    {HelperTaskType::GatherPumpkin, "GatherPumpkin"},
    {HelperTaskType::Gathering, "Gathering"},
    {HelperTaskType::Storing, "Storing"},
    {HelperTaskType::ConverterStoring, "ConverterStoring"},
    {HelperTaskType::Building, "Building"},
    {HelperTaskType::Fishing, "Fishing"},
}};

// A kind by its name; a mix of kinds as the names of its parts, largest
// first taken, listed in ascending order ("GatherWood, Storing"); bits that
// name nothing leave the number.
std::string TaskTypeName(HelperTaskType type) {
    const auto bits = static_cast<std::uint32_t>(type);
    // Zero matches no entry and would otherwise give an empty name.
    if (bits == 0) return "0";
    std::vector<const char*> parts;
    std::uint32_t left = bits;
    // An entry covering several bits clears them all from what is left, so smaller entries within
    // it are not listed as well. An exact match returns at once, even after other parts were
    // collected.
    for (auto it = kTaskTypeNames.rbegin(); it != kTaskTypeNames.rend(); ++it) {
        const auto flag = static_cast<std::uint32_t>(it->first);
        if (flag == bits) return it->second;
        if ((left & flag) == flag) {
            parts.insert(parts.begin(), it->second);
            left &= ~flag;
        }
    }
    // One unknown bit is enough to drop the collected names and print the whole value, not just
    // the remainder.
    if (left != 0) return std::to_string(bits);
    std::string name;
    for (const char* part : parts) name += (name.empty() ? "" : ", ") + std::string(part);
    return name;
}

}  // namespace

BaseTask::BaseTask(HelperTaskType type, engine::Transform* targetTransform, int priority, bool skipIfTaken,
                   float offsetRadius)
    : type(type),
      priority(priority),
      skipIfTaken(skipIfTaken),
      targetTransform(targetTransform),
      offsetRadius(offsetRadius) {}

// By now any derived part is already gone, so the handler sees a plain BaseTask during removal.
BaseTask::~BaseTask() { Destroy(); }

// A task belongs to one handler at a time: it leaves the old one before joining the new. Null or
// the current handler changes nothing.
void BaseTask::Register(TaskHandler* handler) {
    if (handler == nullptr || handler == taskHandler) return;
    Destroy();
    taskHandler = handler;
    taskHandler->RegisterTask(this);
}

// The flags are set before the hook runs, so the hook sees the new state. Activating also frees a
// task that was taken.
void BaseTask::Activate() {
    isActive = true;
    isTaken = false;
    OnTaskActivated();
}

void BaseTask::Disable() {
    isActive = false;
    isTaken = false;
    OnTaskDisabled();
}

// Clearing the handler makes a second call harmless, as when the destructor follows an explicit
// Destroy.
void BaseTask::Destroy() {
    if (taskHandler == nullptr) return;
    taskHandler->RemoveTask(this);
    taskHandler = nullptr;
}

// An inactive task cannot be taken, and its hook does not run.
void BaseTask::Take() {
    if (!isActive) return;
    isTaken = true;
    OnTaskTaken();
}

void BaseTask::Reset() {
    isTaken = false;
    OnTaskReseted();
}

bool BaseTask::IsInRange(const HelperBehavior& worker) const {
    // A distance of zero or less means no limit, so even a task without a target passes.
    if (worker.TasksDistance() <= 0.0f) return true;
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return false;
    // Measured from the worker's rest position, not from where it stands now; the limit itself is
    // in range.
    return engine::Vector3::Distance(worker.GetRestPosition(), target->position()) <= worker.TasksDistance();
}

bool BaseTask::IsPathExists(HelperBehavior& worker) const {
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return false;
    engine::Vector3 point = target->position();
    // Aims at the near side of the target: with the target at x = 0, the worker at x = 10 and a
    // radius of 2, the path is tested to x = 2.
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
    return TaskTypeName(type) + " (P:" + std::to_string(priority) + ") IsActive:" + flag(isActive) +
        "; IsTaken:" + flag(isTaken) + ";";
}

}  // namespace Veltrane
