#pragma once

#include <cstdint>

namespace engine {

// What `StartRoutine` returns: the slot of one started routine and the
// generation that slot had when the routine started. A slot is reused once
// its routine has finished, under a new generation, so an old handle never
// names a later routine. `if (handle)` is the "still running" test.
struct RoutineHandle {
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
    uint32_t slot = kNoSlot;
    uint32_t generation = 0;

    // Started, not finished, not failed and not stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
