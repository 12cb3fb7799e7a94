#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Index into the object registry plus the generation the slot had when the
// object was registered. A handle to a destroyed object never resolves again,
// even after its slot is reused.
struct ObjectHandle {
    static constexpr uint32_t kInvalidIndex = 0xFFFFFFFFu;
    uint32_t index = kInvalidIndex;
    uint32_t generation = 0;

    bool IsNull() const { return index == kInvalidIndex; }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectHandle> {
    size_t operator()(const engine::ObjectHandle& h) const noexcept {
        return (static_cast<size_t>(h.generation) << 32) ^ h.index;
    }
};
