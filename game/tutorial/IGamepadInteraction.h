#pragma once

#include <string>

namespace Veltrane {

// Something the player can do with the gamepad while standing near it (buy
// an upgrade, open a chest): the prompt shows its description and Y runs it.
class IGamepadInteraction {
public:
    virtual ~IGamepadInteraction() = default;

    virtual std::string Description() const = 0;
    virtual void Interact() = 0;
};

}  // namespace Veltrane
