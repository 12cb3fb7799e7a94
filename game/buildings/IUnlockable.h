#pragma once

#include <string>

namespace Veltrane {

// What an unlock chain opens: a building or a ground tile.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    // Shown open at load, without animation.
    virtual void SpawnUnlocked() = 0;
    // Shown closed at load.
    virtual void SpanwNotUnlocked() = 0;
    // Opened now, in play, with its animation.
    virtual void FullyUnlock() = 0;
    virtual void SetID(const std::string& id) = 0;
};

}  // namespace Veltrane
