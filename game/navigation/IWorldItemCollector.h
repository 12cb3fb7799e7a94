#pragma once

namespace Veltrane {

// An item the collector of dropped items can take away once it expires.
class IWorldItemCollector {
public:
    virtual ~IWorldItemCollector() = default;
    virtual void OnWorldItemCollected() = 0;
};

}  // namespace Veltrane
