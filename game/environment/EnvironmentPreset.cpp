/*
 * Keeps an empty set of parts from reaching the cycle, routes previews to the controller's static
 * entry point and picks the stored part for a given time of day.
 */
#include "game/environment/EnvironmentPreset.h"

#include "game/environment/EnvironmentController.h"

namespace Veltrane {

void EnvironmentPreset::Validate() {
    if (static_cast<int>(enabledPartsOfDay) == 0) enabledPartsOfDay = PartOfDay::Day;
}

void EnvironmentPreset::ApplyPreset(PartOfDay partOfDay) { EnvironmentController::ApplyPresetDev(*this, partOfDay); }

const PartOfDayPreset& EnvironmentPreset::Part(PartOfDay partOfDay) const {
    switch (partOfDay) {
    case PartOfDay::Night:
        return nightPreset;
    case PartOfDay::Evening:
        return eveningPreset;
    case PartOfDay::Morning:
        return morningPreset;
    case PartOfDay::Day:
        // Day also answers for a value matching no case above.
        break;
    }
    return dayPreset;
}

}  // namespace Veltrane
