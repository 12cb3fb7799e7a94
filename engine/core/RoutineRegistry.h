#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/RoutineHandle.h"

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
    static RoutineState* Resolve(RoutineHandle handle) {
        const std::vector<Slot>& slots = Slots();
        if (handle.slot >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.slot];
        return slot.generation == handle.generation ? slot.state : nullptr;
    }
    static size_t LiveCount();

private:
    struct Slot {
        RoutineState* state = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
};

}  // namespace engine
