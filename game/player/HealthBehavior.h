#pragma once

#include "engine/core/Component.h"

namespace Veltrane {

// A health-like meter: the player's health and its swimming energy, later the
// enemies' health. It clamps to 0 and to the maximum. The world-space bar
// joins it later; for now the meter keeps whether its bar would show.
class HealthBehavior : public engine::Component {
public:
    // Losing health shows the bar; reaching full health hides it.
    bool ShowOnChange = false;
    bool HideOnFull = false;

    void Initialise(float maxHealth);
    void Add(float value);
    void Subtract(float value);
    void Restore();

    float CurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    bool IsDepleted() const { return currentHealth <= 0.0f; }
    bool IsFull() const { return currentHealth >= maxHealth; }

    void EnableBar() { isBarShown = true; }
    void DisableBar() { isBarShown = false; }
    void RedrawBar() {}
    bool IsBarShown() const { return isBarShown; }

private:
    float currentHealth = 0.0f;
    float maxHealth = 0.0f;
    bool isBarShown = false;
};

}  // namespace Veltrane
