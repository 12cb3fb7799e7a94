/*
 * Fills the icon image from a tool before activating its object, and does nothing when the text
 * has no image.
 */
#include "game/tools/UnlockableToolFloatingText.h"

#include "engine/core/GameObject.h"
#include "game/tools/UnlockableTool.h"

namespace Veltrane {

void UnlockableToolFloatingText::Initialise(const UnlockableTool* tool) {
    engine::Image* image = iconImage.get();
    if (image == nullptr) return;
    if (tool != nullptr) image->setSprite(tool->icon.get());
    image->gameObject()->SetActive(tool != nullptr);
}

}  // namespace Veltrane
