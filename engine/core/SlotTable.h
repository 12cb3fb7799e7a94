#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Slots of pointers with a generation each: what the object and routine
// tables are built on. An entry is found by its slot and the generation the
// slot had when the entry was added; removing it moves the generation on, so
// the old pair finds nothing even after the slot is reused. Generations skip
// 0, which no slot ever has, so a default pair (generation 0) never matches.
template <class T>
class SlotTable {
public:
    struct Key {
        uint32_t slot;
        uint32_t generation;
    };

    Key Add(T* value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        }
        slots_[index].value = value;
        ++live_;
        return Key{index, slots_[index].generation};
    }

    // False when the pair names nothing (already removed, or never added).
    bool Remove(uint32_t slot, uint32_t generation) {
        if (slot >= slots_.size()) return false;
        Slot& entry = slots_[slot];
        if (entry.generation != generation || entry.value == nullptr) return false;
        entry.value = nullptr;
        ++entry.generation;
        if (entry.generation == 0) entry.generation = 1;
        free_.push_back(slot);
        --live_;
        return true;
    }

    T* Find(uint32_t slot, uint32_t generation) const {
        if (slot >= slots_.size()) return nullptr;
        const Slot& entry = slots_[slot];
        return entry.generation == generation ? entry.value : nullptr;
    }

    size_t LiveCount() const { return live_; }

private:
    struct Slot {
        T* value = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace engine
