#include "game/energy/EnergyController.h"

#include "engine/core/ResetRegistry.h"

#include <algorithm>
#include <cmath>

namespace Veltrane {

engine::Ref<EnergyController> EnergyController::instance;
SimpleCallback EnergyController::OnEnergyChanged;

void EnergyController::Initialise() { instance = this; }

bool EnergyController::IsEnergySystemEnabled() { return instance && instance->isEnergyEnabled; }

float EnergyController::EnergyPoints() { return instance ? instance->energyPoints : 0.0f; }

void EnergyController::SetEnergyPoints(float points) {
    if (!instance || std::isnan(points)) return;
    instance->energyPoints = std::clamp(points, 0.0f, instance->maxEnergyPoints);
    if (OnEnergyChanged.IsSet()) OnEnergyChanged.Invoke();
}

void EnergyController::RestoreEnergyPoints(float points) {
    // The largest float fills the meter: the write clamps it to the maximum.
    SetEnergyPoints(EnergyPoints() + points);
}

float EnergyController::LowEnergySpeedCoef() {
    return IsEnergySystemEnabled() && EnergyPoints() == 0.0f ? instance->lowEnergySpeedMult : 1.0f;
}

void EnergyController::Reset() {
    instance.reset();
    OnEnergyChanged.Clear();
}

namespace {

const engine::ResetHook kResetHook{"EnergyController", &EnergyController::Reset};

}  // namespace

}  // namespace Veltrane
