#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/RoutineHandle.h"
#include "engine/core/SlotTable.h"

namespace engine {

struct RoutineState;

// Process-wide table of started routines, as the object registry is for
// objects: a handle resolves in constant time, and one kept in a static stays
// safe to test after its engine is gone. Schedulers register a routine when
// it starts and unregister it when it ends; slots outlive engines, so their
// generations never repeat within a process.
class RoutineRegistry {
public:
    static RoutineHandle Register(RoutineState* state);
    static void Unregister(RoutineHandle handle);
    static RoutineState* Resolve(RoutineHandle handle) { return Table().Find(handle.slot, handle.generation); }
    static size_t LiveCount();

private:
    static SlotTable<RoutineState>& Table();
};

}  // namespace engine
