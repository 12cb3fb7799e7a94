/*
 * Flips a cached flag on each click and passes it to the derived class, whose stored setting is
 * read only on waking.
 */
#include "game/pages/PauseToggleItem.h"

#include "game/pages/PageFeedback.h"

namespace Veltrane {

void PauseToggleItem::OnWake() {
    isActive = ReadSetting();
    Redraw();
}

void PauseToggleItem::Click() {
    isActive = !isActive;
    Redraw();
    ApplySetting(isActive);
    // Comes after ApplySetting, so the new setting is already in place when the sound is
    // requested.
    PageFeedback::Sound();
}

void PauseToggleItem::Redraw() {
    if (imageRef) imageRef->setSprite(isActive ? activeSprite.get() : disableSprite.get());
}

}  // namespace Veltrane
