#pragma once

namespace Veltrane {

// The states of a worker's machine.
enum class HelperStateMachineState : int {
    WaitingForTask = 0,
    Idle = 1,
    Gathering = 2,
    Storing = 3,
    Building = 4,
    ConverterStoring = 5,
    Fishing = 6,
};

}  // namespace Veltrane
