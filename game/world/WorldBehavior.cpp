/*
 * Sets up a world's root and takes it down again. Waking hands the world to
 * WorldController::SetWorld(), which calls back into Initialise(); there the save record is bound
 * before it decides whether the first-entry amounts are due. SubworldHandler calls
 * OnSubworldLeft() to bring back the world's preset and curve.
 */
#include "game/world/WorldBehavior.h"

#include <limits>

#include "game/core/currencies/CurrenciesController.h"
#include "game/core/curvature/CurvatureManager.h"
#include "game/core/save/SaveController.h"
#include "game/energy/EnergyController.h"
#include "game/environment/EnvironmentController.h"
#include "game/world/WorldController.h"

namespace Veltrane {

void WorldBehavior::OnWake() { WorldController::SetWorld(*this); }

void WorldBehavior::Initialise() {
    BaseWorldBehavior::Initialise();
    worldSave = SaveRecord<WorldSave>(worldSaveName);
    if (missionsHolder) missionsHolder->Initialise();
    subWorldHandler.Initialise(*this);
    // Despite its name, IsFirstEnter is true once the first entry has been dealt with, so false
    // means the amounts are still due.
    if (worldSave && !worldSave->IsFirstEnter) ApplyFirstEntry();
}

void WorldBehavior::ApplyFirstEntry() {
    if (resetCurrencyOnFirstTimeLoad) {
        // Amounts are cleared before the defaults are added: a currency at 120 with a default of
        // 50 ends at 50, and one without a default ends at 0.
        for (const Currency& currency : CurrenciesController::Currencies())
            if (currency.Amount() >= 1) CurrenciesController::Set(currency.CurrencyType(), 0);
        for (const CurrencyPrice& amount : defaultCurrency)
            CurrenciesController::Add(amount.CurrencyType(), amount.Price());
    }
    if (restoreHungerPointsOnFirstTimeLoad && EnergyController::IsEnergySystemEnabled())
        EnergyController::RestoreEnergyPoints(std::numeric_limits<float>::max());
    worldSave->IsFirstEnter = true;
    // Written with the next save even when no currency changed, so that a
    // restart never hands out the first-entry amounts twice.
    SaveController::MarkAsSaveIsRequired();
}

void WorldBehavior::Unload() {
    BaseWorldBehavior::Unload();
    if (taskHandler) taskHandler->Unload();
    subWorldHandler.Unload();
}

void WorldBehavior::OnSubworldLeft() {
    EnvironmentController::SetPreset(environmentPresetType);
    if (curveOverride)
        curveOverride->Apply();
    else if (CurvatureManager* manager = CurvatureManager::Instance())
        manager->RemoveCurveOverride();
}

}  // namespace Veltrane
