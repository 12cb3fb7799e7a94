/*
 * Tells whether a handle's routine still runs; a stale handle resolves to null and reads as ended.
 */
#include "engine/core/RoutineHandle.h"

#include "engine/core/RoutineRegistry.h"
#include "engine/core/RoutineState.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const RoutineState* state = RoutineRegistry::Resolve(*this);
    return state != nullptr && !state->done && !state->stopRequested;
}

}  // namespace engine
