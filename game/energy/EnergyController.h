#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// The energy meter that work drains and food refills. It comes up with the
// game scene; for now it holds the points for the run (the save record, the
// food kinds and the panel join it later).
class EnergyController : public engine::Component {
public:
    static constexpr float kDefaultMaxEnergyPoints = 100.0f;

    // Set on the component.
    bool isEnergyEnabled = false;
    float maxEnergyPoints = kDefaultMaxEnergyPoints;
    // The player walks this much slower while the meter is empty.
    float lowEnergySpeedMult = 0.5f;

    static engine::Ref<EnergyController> instance;

    virtual void Initialise();

    static bool IsEnergySystemEnabled();
    static float EnergyPoints();
    // Clamped to [0, max]; 0 without a controller.
    static void SetEnergyPoints(float points);
    static void RestoreEnergyPoints(float points);
    // lowEnergySpeedMult while the system is on and the meter is empty, else 1.
    static float LowEnergySpeedCoef();

    // Raised after every write of the points.
    static SimpleCallback OnEnergyChanged;

    static void Reset();

private:
    float energyPoints = 0.0f;
};

}  // namespace Veltrane
