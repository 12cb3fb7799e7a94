#pragma once

namespace Veltrane {

// What an owner needs of its machine, whatever its states.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    // The current state as the integer value of the machine's own enum.
    virtual int GetCurentState() const = 0;
};

}  // namespace Veltrane
