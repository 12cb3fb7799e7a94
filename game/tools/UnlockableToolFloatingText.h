#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/effects/FloatingTextBehaviour.h"

namespace Veltrane {

class UnlockableTool;

// The "Required!" text of a locked tool: it rises like a plain floating text
// and shows the tool's icon beside the words.
class UnlockableToolFloatingText : public FloatingTextBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Image> iconImage;

    // With a tool its icon shows; without one the icon is hidden.
    void Initialise(const UnlockableTool* tool);
};

}  // namespace Veltrane
