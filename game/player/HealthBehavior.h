#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/HealthbarBehaviour.h"
#include "game/player/IHealth.h"

namespace Veltrane {

// A health-like meter: the player's health and its swimming energy, the
// enemies' health. It clamps to 0 and to the maximum and keeps its bar in
// step: losing health may show the bar, reaching full health may hide it, and
// the bar faces the camera every frame.
class HealthBehavior : public engine::Component, public IHealth {
public:
    // Set on the component.
    engine::Ref<HealthbarBehaviour> healthbar;
    // Losing health shows the bar; reaching full health hides it.
    bool ShowOnChange = false;
    bool HideOnFull = false;

    void Initialise(float maxHealth);
    void Add(float value);
    void Subtract(float value);
    void Restore();

    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return maxHealth; }
    bool IsDepleted() const { return currentHealth <= 0.0f; }
    bool IsFull() const { return currentHealth >= maxHealth; }

    // The bar's moves, for the owner of the meter; nothing without a bar.
    void EnableBar();
    void DisableBar();
    void RedrawBar();

protected:
    void OnFrame() override;

private:
    float currentHealth = 0.0f;
    float maxHealth = 0.0f;
};

}  // namespace Veltrane
