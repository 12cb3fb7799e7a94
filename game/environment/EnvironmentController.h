#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/environment/EnvironmentPreset.h"
#include "game/environment/EnvironmentPresetType.h"
#include "game/environment/EnvironmentPresetsDatabase.h"
#include "game/environment/EnvironmentSkyModule.h"
#include "game/environment/EnvironmentWeatherModule.h"
#include "game/environment/PartOfDayPreset.h"
#include "game/environment/WeatherContainer.h"

namespace Veltrane {

// The look and the rhythm of the loaded place: it walks the parts of the day
// of the place's preset, blending the scene light, the sky, the shader values,
// the light cookie's clouds and the fog from one part to the next, and picks
// weathers at random that modify those values. The night layer hangs on the
// cycle: when the blend into night ends, night begins (the night creature,
// the game controller's night flag, the night sky, an analytics event); when
// the blend into day ends, day begins and the day counter advances.
//
// A component on the game controller's object that works as a static
// service: whatever others use is static.
class EnvironmentController : public engine::Component {
public:
    // Every blend between two parts lasts this long, whatever the preset says.
    static constexpr float kPartsOfDayTransitionDuration = 5.0f;
    // How long each part lasts when the cycle runs day and night only.
    static constexpr float kDayNightPartDuration = 75.0f;
    static constexpr const char* kNightEvent = "night_time";
    static constexpr const char* kDayEvent = "day_time";

    // Set on the component.
    engine::Ref<EnvironmentPresetsDatabase> database;
    bool dayNightEnabled = true;
    bool weatherEnabled = true;
    bool debug = false;
    // Day and night only, each part kDayNightPartDuration long.
    bool isDayNight = false;

    static engine::Ref<EnvironmentController> instance;

    virtual void Initialise();

    static void SetPreset(EnvironmentPresetType type);
    static void OnWorldUnloaded();
    // The player's death: daybreak at once, and a full day follows.
    static void ForceStartDayCycle();

    static EnvironmentPresetsDatabase* Database();
    static EnvironmentPreset* CurrentPreset() { return currentPreset.get(); }
    static const std::vector<PartOfDayPreset>& PartsOfDayPresets() { return partsOfDayPresets; }
    static const PartOfDayPreset& CurrentPartOfDay() { return currentPartOfDay; }
    static engine::Light* Light() { return light.get(); }
    static bool TransitionInProgress() { return transitionInProgress; }
    static bool DayNightEnabled();
    static void SetDayNightEnabled(bool enabled);
    static bool WeatherEnabled();
    static void SetWeatherEnabled(bool enabled);
    static bool IsDebug();
    static void SetIsDebug(bool enabled);
    static const std::vector<WeatherContainer>& Weather() { return weather; }
    static EnvironmentWeatherModule* WeatherModule() { return weatherModule.get(); }
    static EnvironmentSkyModule* SkyModule() { return skyModule.get(); }
    static bool IsDayNightRoutineRunning();
    static bool IsWeatherRoutineRunning();

    // The weighted choice: the first container whose running sum of chances
    // reaches `value` (0..1) times the sum of all chances.
    static int GetNextWeatherIndex(const std::vector<WeatherContainer>& weathers, float value);

    // Debug commands: hold the cycle and show one part.
    static void StartDayPreset();
    static void StartEveningPreset();
    static void StartNightPreset();
    static void StartMorningPreset();
    // Authoring previews.
    static void ApplyPresetDev(EnvironmentPreset& preset, PartOfDay partOfDay);
    static void ApplyWeatherDev(EnvironmentWeatherPreset& preset);

    // Forgets the process-wide state (tests).
    static void Reset();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    static engine::Routine DayNightCoroutine();
    static engine::Routine PartsOfDayTransition(PartOfDayPreset from, PartOfDayPreset to);
    static engine::Routine WeatherCoroutine();

    static void ApplyDayPartPreset(const PartOfDayPreset& preset);
    static void ApplyMix(const PartOfDayPreset& from, const PartOfDayPreset& to, float p);
    static void SetCloudsOnCookie(DuoFloat clouds);
    static engine::Material* CookieMaterial();
    static void FindLight();
    static void RebuildPartsOfDay();
    static void StopDayNightRoutine();
    static void StopWeatherRoutine();
    static void StartDayNightRoutine();
    static void BeginNight();
    static void BeginDay();
    static void SetNightCreatureActive(bool active);
    static void SendEvent(const char* name);
    static bool StartDebugPart(bool enabled, const PartOfDayPreset& part);

    static engine::Ref<EnvironmentPreset> currentPreset;
    static std::vector<PartOfDayPreset> partsOfDayPresets;
    static PartOfDayPreset currentPartOfDay;
    static engine::Ref<engine::Light> light;
    static bool transitionInProgress;
    static engine::RoutineHandle dayNightCoroutine;
    static engine::RoutineHandle weatherCoroutine;
    static std::vector<WeatherContainer> weather;
    static std::vector<engine::Ref<engine::Material>> cachedMaterials;
    static std::unique_ptr<EnvironmentWeatherModule> weatherModule;
    static std::unique_ptr<EnvironmentSkyModule> skyModule;
};

}  // namespace Veltrane
