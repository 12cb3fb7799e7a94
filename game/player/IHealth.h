#pragma once

namespace Veltrane {

// Something with a health-like meter that a bar can show.
class IHealth {
public:
    virtual ~IHealth() = default;

    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
};

}  // namespace Veltrane
