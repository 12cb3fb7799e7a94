#pragma once

#include "game/player/ICharacter.h"

namespace Veltrane {

// One hit: how much and from whom (none for the world itself, as when the
// player drowns).
class DamageSource {
public:
    DamageSource(float damage, ICharacter* characterSource) : damage(damage), characterSource(characterSource) {}

    float Damage() const { return damage; }
    ICharacter* CharacterSource() const { return characterSource; }
    bool IsPlayerASource() const { return characterSource && characterSource->IsPlayer(); }

private:
    float damage;
    ICharacter* characterSource;
};

}  // namespace Veltrane
