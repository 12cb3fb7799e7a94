#pragma once

namespace Veltrane {

class IUnlockableComplex;

// A mission that waits for an unlock chain; the mission panel reads the
// chain's cost and hits through it.
class IUnlockingMission {
public:
    virtual ~IUnlockingMission() = default;

    virtual IUnlockableComplex* LinkedBuilding() const = 0;
};

}  // namespace Veltrane
