/*
 * Caps a meter at its maximum when adding and floors it at zero when subtracting, then passes the
 * change to a bar that may be absent; Initialise must run first, since the maximum is zero until
 * then.
 */
#include "game/player/HealthBehavior.h"

namespace Veltrane {

void HealthBehavior::Initialise(float maxValue) {
    currentHealth = maxValue;
    maxHealth = maxValue;
    if (healthbar) healthbar->Initialise(transform(), this, false);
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
        if (ShowOnChange && healthbar && healthbar->IsDisabled()) EnableBar();
        RedrawBar();
        return;
    }
    // Taking 15 from 10 stores 0, not -5, and the bar fades out whatever ShowOnChange says.
    currentHealth = 0.0f;
    DisableBar();
}

void HealthBehavior::Restore() {
    currentHealth = maxHealth;
    RedrawBar();
}

void HealthBehavior::EnableBar() {
    if (healthbar) healthbar->EnableBar();
}

void HealthBehavior::DisableBar() {
    if (healthbar) healthbar->DisableBar();
}

void HealthBehavior::RedrawBar() {
    if (healthbar) healthbar->RedrawHealth();
}

void HealthBehavior::OnFrame() {
    if (healthbar) healthbar->FaceCamera();
}

}  // namespace Veltrane
