/*
 * Reads and switches the active flag of the canvas's own object, keeping no copy.
 */
#include "game/buildings/ResourceCanvas.h"

#include "engine/core/GameObject.h"

namespace Veltrane {

bool ResourceCanvas::Visible() const { return gameObject()->activeSelf(); }

void ResourceCanvas::SetVisible(bool visible) { gameObject()->SetActive(visible); }

}  // namespace Veltrane
