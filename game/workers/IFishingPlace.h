#pragma once

namespace Veltrane {

class AbstractHitableBehavior;

// What a worker's fishing task needs of a fishing place.
class IFishingPlace {
public:
    virtual ~IFishingPlace() = default;
    virtual bool IsHelperTaskActive() const = 0;
    virtual float Health() const = 0;
    virtual AbstractHitableBehavior* Hittable() = 0;
};

}  // namespace Veltrane
