#include "engine/core/RoutineRegistry.h"

#include "engine/core/RoutineState.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

std::vector<RoutineRegistry::Slot>& RoutineRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

RoutineHandle RoutineRegistry::Register(RoutineState* state) {
    std::vector<Slot>& slots = Slots();
    std::vector<uint32_t>& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back(Slot{});
    }
    slots[index].state = state;
    ++Live();
    return RoutineHandle{index, slots[index].generation};
}

void RoutineRegistry::Unregister(RoutineHandle handle) {
    std::vector<Slot>& slots = Slots();
    if (handle.slot >= slots.size()) return;
    Slot& slot = slots[handle.slot];
    if (slot.generation != handle.generation || slot.state == nullptr) return;
    slot.state = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(handle.slot);
    --Live();
}

size_t RoutineRegistry::LiveCount() { return Live(); }

}  // namespace engine
