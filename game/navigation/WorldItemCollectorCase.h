#pragma once

#include "engine/core/Ref.h"
#include "game/navigation/IWorldItemCollector.h"

namespace Veltrane {

// One item registered with the collector: when it expires, and whether it is
// done with (collected by the sweep, or marked by the item itself when it is
// picked up or unloaded).
class WorldItemCollectorCase {
public:
    WorldItemCollectorCase(IWorldItemCollector* item, float disableTime) : itemObject(item), disableTime(disableTime) {}

    // Real time since start-up at which the item expires.
    float DisableTime() const { return disableTime; }
    bool IsDisabled() const { return isDisabled; }
    IWorldItemCollector* ItemObject() const { return itemObject.get(); }

    // Tells the item it is collected, then marks the case.
    void Disable();
    // Marks the case without telling the item.
    void MarkAsDisabled() { isDisabled = true; }

private:
    engine::Ref<IWorldItemCollector> itemObject;
    float disableTime;
    bool isDisabled = false;
};

}  // namespace Veltrane
