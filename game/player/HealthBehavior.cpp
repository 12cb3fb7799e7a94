#include "game/player/HealthBehavior.h"

namespace Veltrane {

void HealthBehavior::Initialise(float maxValue) {
    currentHealth = maxValue;
    maxHealth = maxValue;
    isBarShown = false;
}

void HealthBehavior::Add(float value) {
    currentHealth += value;
    if (currentHealth > maxHealth) {
        currentHealth = maxHealth;
        if (HideOnFull) DisableBar();
    }
    RedrawBar();
}

void HealthBehavior::Subtract(float value) {
    currentHealth -= value;
    if (currentHealth > 0.0f) {
        if (ShowOnChange && !isBarShown) EnableBar();
        RedrawBar();
        return;
    }
    currentHealth = 0.0f;
    DisableBar();
}

void HealthBehavior::Restore() {
    currentHealth = maxHealth;
    RedrawBar();
}

}  // namespace Veltrane
