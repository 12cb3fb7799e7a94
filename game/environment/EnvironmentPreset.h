#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/environment/EnvironmentPresetType.h"
#include "game/environment/PartOfDay.h"
#include "game/environment/PartOfDayPreset.h"
#include "game/environment/WeatherContainer.h"

namespace Veltrane {

// The look of one kind of place: its parts of the day and its weathers.
class EnvironmentPreset : public engine::Asset {
public:
    using engine::Asset::Asset;

    EnvironmentPresetType type = EnvironmentPresetType::World1;
    PartOfDay enabledPartsOfDay = PartOfDay::Day;
    // Kept for authoring; the cycle's blends last their own fixed time.
    float dayPartTransitionDuration = 5.0f;
    std::vector<WeatherContainer> weather;
    float weatherTransitionDuration = 3.0f;

    PartOfDayPreset dayPreset;
    PartOfDayPreset nightPreset;
    PartOfDayPreset morningPreset;
    PartOfDayPreset eveningPreset;

    bool DayEnabled() const { return HasPart(enabledPartsOfDay, PartOfDay::Day); }
    bool NightEnabled() const { return HasPart(enabledPartsOfDay, PartOfDay::Night); }
    bool MorningEnabled() const { return HasPart(enabledPartsOfDay, PartOfDay::Morning); }
    bool EveningEnabled() const { return HasPart(enabledPartsOfDay, PartOfDay::Evening); }

    // An asset without any part enabled would give the cycle nothing to show.
    void Validate();

    // Authoring previews while the game runs.
    void ApplyDayPreset() { ApplyPreset(PartOfDay::Day); }
    void ApplyNightPreset() { ApplyPreset(PartOfDay::Night); }
    void ApplEveningPreset() { ApplyPreset(PartOfDay::Evening); }
    void ApplyMorningPreset() { ApplyPreset(PartOfDay::Morning); }
    void ApplyPreset(PartOfDay partOfDay);

    const PartOfDayPreset& Part(PartOfDay partOfDay) const;
};

}  // namespace Veltrane
