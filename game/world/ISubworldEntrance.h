#pragma once

namespace engine {
class Transform;
}

namespace Veltrane {

class SubworldBehavior;

// A way into a sub-world: which one, where the player stands inside, and
// where it stands again when it comes back out.
class ISubworldEntrance {
public:
    virtual ~ISubworldEntrance() = default;

    virtual Veltrane::SubworldBehavior* SubworldBehavior() const = 0;
    virtual engine::Transform* SubworldSpawnPoint() const = 0;
    virtual engine::Transform* ExitSpawnPoint() const = 0;
};

}  // namespace Veltrane
