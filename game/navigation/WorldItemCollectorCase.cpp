/*
 * Ends an item's case, marking it even when the item is already gone.
 */
#include "game/navigation/WorldItemCollectorCase.h"

namespace Veltrane {

void WorldItemCollectorCase::Disable() {
    if (IWorldItemCollector* item = itemObject.get()) item->OnWorldItemCollected();
    isDisabled = true;
}

}  // namespace Veltrane
