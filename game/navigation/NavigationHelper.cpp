/*
 * Hands out guidance pointers and keeps track of them so that they can be counted and taken back
 * together. Position pointers draw their object from the helper's pool and are tracked here by
 * weak references, while arrows and lines are registered with the direction controller, which
 * OnLateFrame advances. The static calls work through the current instance, set by Initialise;
 * without one, CreatePositionPointer still returns a pointer, but one that has no object.
 */
#include "game/navigation/NavigationHelper.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/core/pools/PoolSettings.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

engine::Ref<NavigationHelper> NavigationHelper::instance;
int NavigationHelper::unloadCount = 0;
std::vector<std::weak_ptr<PositionPointerCase>> NavigationHelper::positionPointers;

namespace {

constexpr int kPositionPoolSize = 1;

std::string Describe(engine::Vector3 point) {
    return engine::Format("({0:F1}, {1:F1}, {2:F1})", point.x, point.y, point.z);
}

// How far the player has to go, for the log.
std::string DistanceFromPlayer(engine::Vector3 target) {
    engine::Transform* player = PlayerBehavior::InstanceTransform();
    if (player == nullptr) return "no player yet";
    return engine::Format("{0:F1} m away", engine::Vector3::Distance(player->position(), target));
}

}  // namespace

// The latest helper to initialise becomes the current one. Without a prefab there is no pool, and
// position pointers are made without an object.
void NavigationHelper::Initialise() {
    instance = this;
    isInitialised = true;
    directionPointersController.Initialise(transform());
    positionPointerPool.reset();
    if (positionPointerPrefab)
        positionPointerPool =
            std::make_shared<Pool>(PoolSettings(positionPointerPrefab.get(), kPositionPoolSize, true, transform()));
}

void NavigationHelper::OnDestroy() {
    // A helper that has been replaced must not clear the instance and pointers of its successor.
    if (instance != this) return;
    // The pools' objects go with the scene; pointers made later keep their
    // target only until the next helper comes up.
    DirecitonPointersController::Unload();
    DirecitonPointersController::Reset();
    positionPointers.clear();
    instance.reset();
}

void NavigationHelper::OnLateFrame() {
    // A replaced helper that is still in the scene does not run its own controller.
    if (instance == this) directionPointersController.LateUpdate();
}

std::shared_ptr<PositionPointerCase> NavigationHelper::CreatePositionPointer(engine::Vector3 position) {
    engine::GameObject* object = nullptr;
    if (instance && instance->positionPointerPool) object = instance->positionPointerPool->GetPooledObject(true);
    auto pointer = std::make_shared<PositionPointerCase>(object, position);
    // The callers own the pointers and the list only watches them. Entries whose owner has let go
    // are dropped on each creation, which keeps the list from growing without end.
    std::erase_if(positionPointers, [](const auto& weak) { return weak.expired(); });
    positionPointers.push_back(pointer);
    engine::Log::Info("[Guidance]: a pointer stands over " + Describe(position));
    return pointer;
}

std::shared_ptr<ArrowPointerCase> NavigationHelper::CreateGuidingArrow(engine::Vector3 position) {
    engine::Log::Info("[Guidance]: an arrow leads the player to " + Describe(position) + ", " +
                      DistanceFromPlayer(position));
    // Without a current helper, the registration goes through a controller that lives only for
    // this call.
    DirecitonPointersController detached;
    DirecitonPointersController& controller = instance ? instance->directionPointersController : detached;
    return controller.RegisterArrowPointer(PlayerBehavior::InstanceTransform(), position);
}

std::shared_ptr<ArrowLinePointerCase> NavigationHelper::CreateGuidingLine(engine::Vector3 position) {
    engine::Log::Info("[Guidance]: a line leads the player to " + Describe(position) + ", " +
                      DistanceFromPlayer(position));
    DirecitonPointersController detached;
    DirecitonPointersController& controller = instance ? instance->directionPointersController : detached;
    return controller.RegisterArrowLinePointer(PlayerBehavior::InstanceTransform(), position);
}

// Position pointers count while they are still owned and not disabled. Two of them, one disabled,
// plus one active arrow give 1 + 1 = 2.
int NavigationHelper::ActivePointersCount() {
    const auto standing = std::count_if(positionPointers.begin(), positionPointers.end(), [](const auto& weak) {
        const auto pointer = weak.lock();
        return pointer && !pointer->IsDisabled();
    });
    const auto& direction = DirecitonPointersController::ActivePointers();
    const auto guiding = std::count_if(direction.begin(), direction.end(),
                                       [](const auto& pointer) { return pointer && !pointer->IsDisabled(); });
    return static_cast<int>(standing + guiding);
}

void NavigationHelper::Unload() {
    ++unloadCount;
    // Pointers are disabled before the pool takes its objects back, because Disable stops a scale
    // tween that would otherwise go on changing a pooled object. An owner may keep its pointer,
    // which then reports IsDisabled.
    for (const auto& weak : positionPointers)
        if (const auto pointer = weak.lock()) pointer->Disable();
    positionPointers.clear();
    if (instance && instance->positionPointerPool) instance->positionPointerPool->ReturnToPoolEverything();
    DirecitonPointersController::Unload();
}

// Unlike Unload, this forgets the position pointers without disabling them and sets the unload
// count back to zero.
void NavigationHelper::Reset() {
    instance.reset();
    unloadCount = 0;
    positionPointers.clear();
    DirecitonPointersController::Reset();
}

namespace {

const engine::ResetHook kResetHook{"NavigationHelper", &NavigationHelper::Reset};

}  // namespace

}  // namespace Veltrane
