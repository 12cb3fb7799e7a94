#pragma once

namespace Veltrane {

class BaseWorldBehavior;

// A scene object that its world drives: initialised with the world (highest
// order first), then told when the world has loaded and when it unloads.
class IWorldElement {
public:
    virtual ~IWorldElement() = default;

    virtual int InitialisationOrder() const = 0;
    virtual BaseWorldBehavior* LinkedWorldBehavior() const = 0;
    virtual void SetLinkedWorldBehavior(BaseWorldBehavior* world) = 0;
    virtual void OnWorldLoaded() = 0;
    virtual void OnWorldUnloaded() = 0;
};

}  // namespace Veltrane
