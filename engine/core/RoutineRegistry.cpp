/*
 * Holds the single slot table behind routine handles. It stores plain pointers and owns nothing,
 * so a state must be unregistered before it is freed.
 */
#include "engine/core/RoutineRegistry.h"

#include "engine/core/RoutineState.h"

namespace engine {

SlotTable<RoutineState>& RoutineRegistry::Table() {
    static SlotTable<RoutineState> table;
    return table;
}

RoutineHandle RoutineRegistry::Register(RoutineState* state) {
    const SlotTable<RoutineState>::Key key = Table().Add(state);
    return RoutineHandle{key.slot, key.generation};
}

void RoutineRegistry::Unregister(RoutineHandle handle) { Table().Remove(handle.slot, handle.generation); }

size_t RoutineRegistry::LiveCount() { return Table().LiveCount(); }

}  // namespace engine
