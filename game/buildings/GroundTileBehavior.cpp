/*
 * Keeps a tile's look, its open flag and the things standing on it in step. Loading goes through
 * SpawnUnlocked or SpanwNotUnlocked, which switch at once; opening in play goes through
 * FullyUnlock, which leaves the switch to OpenAfterAnimation. The two flags decide what
 * RegisterOpenable tells a latecomer.
 */
#include "game/buildings/GroundTileBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/NavMeshController.h"

namespace Veltrane {

void GroundTileBehavior::ShowLook(bool open) {
    if (openedVisuals) openedVisuals->SetActive(open);
    if (closedVisuals) closedVisuals->SetActive(!open);
}

std::vector<engine::Ref<IGroundOpenable>> GroundTileBehavior::LiveOpenables() const {
    std::vector<engine::Ref<IGroundOpenable>> live;
    for (const engine::Ref<IGroundOpenable>& openable : openables)
        if (openable) live.push_back(openable);
    return live;
}

void GroundTileBehavior::RegisterOpenable(IGroundOpenable* openable) {
    if (openable == nullptr) return;
    if (std::any_of(openables.begin(), openables.end(),
                    [openable](const engine::Ref<IGroundOpenable>& known) { return known == openable; }))
        return;
    openables.emplace_back(openable);
    // Before initialisation there is no state to report, so the openable waits in the list. One
    // registered during the unlock animation is told hidden first, as isOpen is still false, and
    // open with the rest afterwards.
    if (!isInitialised) return;
    if (isOpen)
        openable->OnGroundOpen(true);
    else
        openable->OnGroundHidden(true);
}

void GroundTileBehavior::SpawnUnlocked() {
    // Both flags are set before the loop: an openable registered from inside a callback is not in
    // the copy, so RegisterOpenable has to see the final state to tell it.
    isInitialised = true;
    isOpen = true;
    ShowLook(true);
    for (const engine::Ref<IGroundOpenable>& openable : LiveOpenables())
        if (openable) openable->OnGroundOpen(true);
}

void GroundTileBehavior::SpanwNotUnlocked() {
    isInitialised = true;
    isOpen = false;
    ShowLook(false);
    for (const engine::Ref<IGroundOpenable>& openable : LiveOpenables())
        if (openable) openable->OnGroundHidden(true);
}

void GroundTileBehavior::FullyUnlock() {
    if (unlockAnimation) unlockAnimation->RunUnlockedAnimation();
    // Without an animation the delay is 0 and the opening still goes through the delayed call.
    const float duration = unlockAnimation ? unlockAnimation->TotalAnimationDuration() : 0.0f;
    engine::Log::Info("[GroundTile]: " + id + " opens");
    engine::Ref<GroundTileBehavior> self = this;
    Tween::DelayedCall(duration, [self] {
        if (self) self->OpenAfterAnimation();
    });
}

void GroundTileBehavior::OpenAfterAnimation() {
    ShowLook(true);
    isOpen = true;
    for (const engine::Ref<IGroundOpenable>& openable : LiveOpenables())
        if (openable) openable->OnGroundOpen(false);
    if (unlockSound) AudioController::PlaySound(unlockSound.get());
    const std::string name = id;
    NavMeshController::CalculateNavMesh(
        [name] { engine::Log::Info("[GroundTile]: " + name + " is walkable; the navigation mesh is rebuilt"); });
}

}  // namespace Veltrane
