/*
 * Walks a vector<bool> field in both directions, passing each flag through a local bool because a
 * bool& cannot bind to the vector's proxy.
 */
#include "game/core/save/RecordFields.h"

namespace Veltrane {

void RecordFields::Value(std::vector<bool>& flags) {
    const std::size_t count = EnterArray(flags.size());
    if (IsReading()) flags.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        EnterElement(i);
        bool flag = flags[i];
        Boolean(flag);
        flags[i] = flag;
        LeaveElement();
    }
    LeaveArray();
}

}  // namespace Veltrane
