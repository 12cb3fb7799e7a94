#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until, Routine };

// Book-keeping of one running routine (its whole stack of nested steps).
struct RoutineState {
    RoutineHandle handle;
    RoutineScheduler* scheduler = nullptr;
    Ref<Component> host;
    Routine root;
    std::coroutine_handle<> leaf;

    WaitKind wait = WaitKind::None;
    double until = 0;  // clock value for the timed waits
    int64_t suspendedFrame = 0;  // a wait never ends in the frame it began
    std::function<bool()> predicate;
    RoutineHandle awaitedRoutine;

    bool running = false;
    bool done = false;
    bool stopRequested = false;
    bool failed = false;
};

}  // namespace engine
