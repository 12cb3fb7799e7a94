/*
 * Pops a canvas up and shrinks it away as the player comes and goes. It joins DistanceToggle on
 * waking and leaves it when destroyed. Entering and leaving share one tween handle, and each kills
 * the running animation before starting its own.
 */
#include "game/buildings/WorldSpaceCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/navigation/DistanceToggle.h"

namespace Veltrane {

bool WorldSpaceCanvas::Visible() const { return gameObject()->activeSelf(); }

void WorldSpaceCanvas::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void WorldSpaceCanvas::Disable() {
    if (background) background->gameObject()->SetActive(false);
}

void WorldSpaceCanvas::OnWake() {
    // Taken before the hide animation below starts, as the full size that later shows go back to.
    canvasDefaultScale = transform()->localScale();
    distanceToggleActivated = true;
    isDistanceToggleInCloseMode = false;
    distanceToggleOriginPosition = transform()->position();
    PlayerLeavedZone();
    DistanceToggle::AddObject(this);
}

void WorldSpaceCanvas::OnDestroy() {
    TweenExtensions::KillActive(canvasAppearCase);
    DistanceToggle::RemoveObject(this);
}

void WorldSpaceCanvas::PlayerEnteredZone() {
    SetVisible(true);
    isDistanceToggleInCloseMode = true;
    TweenExtensions::KillActive(canvasAppearCase);
    // A hide cut short can leave the canvas partly shrunk, so the full size is restored before the
    // show animation starts.
    transform()->setLocalScale(canvasDefaultScale);
    canvasAppearCase = DistanceToggle::RunShowAnimation(transform());
}

void WorldSpaceCanvas::PlayerLeavedZone() {
    isDistanceToggleInCloseMode = false;
    TweenExtensions::KillActive(canvasAppearCase);
    engine::Ref<WorldSpaceCanvas> self = this;
    // The canvas may be gone when the animation ends, hence the checked reference.
    canvasAppearCase = DistanceToggle::RunHideAnimation(transform(), [self] {
        if (self) self->SetVisible(false);
    });
    // Without a tween engine to run the hide, the canvas goes at once.
    if (!canvasAppearCase) SetVisible(false);
}

}  // namespace Veltrane
