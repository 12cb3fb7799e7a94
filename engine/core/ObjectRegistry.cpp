#include "engine/core/ObjectRegistry.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> free;
    return free;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

ObjectHandle ObjectRegistry::Register(Object* object) {
    std::vector<Slot>& slots = Slots();
    std::vector<uint32_t>& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back(Slot{});
    }
    slots[index].object = object;
    ++Live();
    return ObjectHandle{index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    std::vector<Slot>& slots = Slots();
    if (handle.index >= slots.size()) return;
    Slot& slot = slots[handle.index];
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    FreeList().push_back(handle.index);
    --Live();
}

size_t ObjectRegistry::LiveCount() { return Live(); }

}  // namespace engine
