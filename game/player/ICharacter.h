#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Veltrane {

class DamageSource;

// A character that can take damage: the player and the enemies.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    virtual engine::Transform* Transform() const = 0;
    virtual bool IsPlayer() const = 0;
    virtual bool IsDead() const = 0;
    virtual engine::Collider* CharacterCollider() const = 0;
    virtual void TakeDamage(const DamageSource& source, engine::Vector3 hitPosition, bool shouldFlash) = 0;
};

}  // namespace Veltrane
