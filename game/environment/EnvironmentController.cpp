/*
 * Drives the look of the world through the parts of a day and through changing weather. SetPreset
 * picks a place, builds its list of parts, applies the first and starts up to two routines: one
 * that waits, blends to the next part and announces night or day, and one that draws weather by
 * chance. Each value of a part passes through the weather module before it reaches the light, the
 * shaders or the cookie material. State is static while the routines run on the instance, so
 * Initialise must come before SetPreset.
 */
#include "game/environment/EnvironmentController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Maths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/render/Shader.h"
#include "game/analytics/FirebaseManager.h"
#include "game/controller/GameController.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/UIController.h"
#include "game/environment/DaySystem.h"
#include "game/environment/SkyboxController.h"
#include "game/fire/Fireplace.h"

namespace Veltrane {

engine::Ref<EnvironmentController> EnvironmentController::instance;
engine::Ref<EnvironmentPreset> EnvironmentController::currentPreset;
std::vector<PartOfDayPreset> EnvironmentController::partsOfDayPresets;
PartOfDayPreset EnvironmentController::currentPartOfDay;
engine::Ref<engine::Light> EnvironmentController::light;
bool EnvironmentController::transitionInProgress = false;
engine::RoutineHandle EnvironmentController::dayNightCoroutine;
engine::RoutineHandle EnvironmentController::weatherCoroutine;
std::vector<WeatherContainer> EnvironmentController::weather;
std::vector<engine::Ref<engine::Material>> EnvironmentController::cachedMaterials;
std::unique_ptr<EnvironmentWeatherModule> EnvironmentController::weatherModule;
std::unique_ptr<EnvironmentSkyModule> EnvironmentController::skyModule;

namespace {

// The shader property is looked up by name on the first call only. The ids below work the same
// way.
int WindMultiplierId() {
    static const int id = engine::Shader::PropertyToID("_WeatherWindMultiplier");
    return id;
}
int CloudsInfluence1Id() {
    static const int id = engine::Shader::PropertyToID("_CloudsInfluence1");
    return id;
}
int CloudsInfluence2Id() {
    static const int id = engine::Shader::PropertyToID("_CloudsInfluence2");
    return id;
}
int ShadowsIntensityId() {
    static const int id = engine::Shader::PropertyToID("_ShadowsIntensity");
    return id;
}
int RimIntensityId() {
    static const int id = engine::Shader::PropertyToID("_RimIntensity");
    return id;
}

const char* PresetTypeName(EnvironmentPresetType type) {
    switch (type) {
    case EnvironmentPresetType::World1:
        return "World1";
    case EnvironmentPresetType::World2:
        return "World2";
    case EnvironmentPresetType::Tent:
        return "Tent";
    case EnvironmentPresetType::Cave:
        return "Cave";
    }
    // Reached only by a value outside the listed types.
    return "unknown";
}

// Marks a blend as running for as long as its routine lives: a blend ended
// early, because its cycle was stopped, clears the mark all the same.
struct TransitionMark {
    // Holds a reference to the caller's flag, so the flag must outlive the mark. Copying is
    // forbidden because the first copy destroyed would clear the flag early.
    explicit TransitionMark(bool& mark) : mark(mark) { mark = true; }
    ~TransitionMark() { mark = false; }
    TransitionMark(const TransitionMark&) = delete;
    TransitionMark& operator=(const TransitionMark&) = delete;
    bool& mark;
};

float Mix(float a, float b, float p) { return engine::Maths::Lerp(a, b, p); }

}  // namespace

void EnvironmentController::Initialise() {
    instance = this;
    // Without a database the component removes itself before the modules are made, and SetPreset
    // and the apply methods return when the modules are missing.
    if (!database) {
        engine::Object::Destroy(this);
        return;
    }
    for (const auto& preset : database->presets)
        if (preset) preset->Validate();
    // The weather module comes first because the sky module is built on a reference to it.
    weatherModule = std::make_unique<EnvironmentWeatherModule>();
    skyModule = std::make_unique<EnvironmentSkyModule>(*weatherModule);
}

EnvironmentPresetsDatabase* EnvironmentController::Database() { return instance ? instance->database.get() : nullptr; }

// Without an instance the switch reads as on, and setting it has no effect.
bool EnvironmentController::DayNightEnabled() { return !instance || instance->dayNightEnabled; }
void EnvironmentController::SetDayNightEnabled(bool enabled) {
    if (instance) instance->dayNightEnabled = enabled;
}
bool EnvironmentController::WeatherEnabled() { return !instance || instance->weatherEnabled; }
void EnvironmentController::SetWeatherEnabled(bool enabled) {
    if (instance) instance->weatherEnabled = enabled;
}
bool EnvironmentController::IsDebug() { return instance && instance->debug; }
void EnvironmentController::SetIsDebug(bool enabled) {
    if (instance) instance->debug = enabled;
}

bool EnvironmentController::IsDayNightRoutineRunning() { return static_cast<bool>(dayNightCoroutine); }

bool EnvironmentController::IsWeatherRoutineRunning() { return static_cast<bool>(weatherCoroutine); }

// Switches to another place. The light is found first, since applying a part writes to it. Both
// running cycles are stopped before new ones start, so two never write the same values. A type
// without a preset leaves no parts and no running cycle.
void EnvironmentController::SetPreset(EnvironmentPresetType type) {
    EnvironmentPresetsDatabase* presets = Database();
    if (presets == nullptr || !weatherModule || !skyModule) return;
    FindLight();
    currentPreset = presets->GetPreset(type);
    if (!currentPreset) {
        engine::Log::Error(std::string("[EnvironmentController]: no environment preset for ") + PresetTypeName(type));
        partsOfDayPresets.clear();
        StopDayNightRoutine();
        StopWeatherRoutine();
        return;
    }

    RebuildPartsOfDay();
    if (!partsOfDayPresets.empty()) {
        currentPartOfDay = partsOfDayPresets.front();
        ApplyDayPartPreset(currentPartOfDay);
    }
    StopDayNightRoutine();
    // A single part has nothing to blend to, so it is applied once and stays.
    if (partsOfDayPresets.size() >= 2) StartDayNightRoutine();

    weather = currentPreset->weather;
    StopWeatherRoutine();
    // Two or more weathers are drawn in turn by a routine, a single one is set for good and an
    // empty list removes the weather. The instance needs no test here, because a database was
    // found through it above.
    if (weather.size() >= 2)
        weatherCoroutine = instance->StartRoutine(WeatherCoroutine());
    else if (weather.size() == 1)
        weatherModule->SetWeatherPreset(weather.front().preset.get(), currentPreset->weatherTransitionDuration);
    else
        weatherModule->RemoveWeatherPreset(0.0f);
}

void EnvironmentController::FindLight() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    light = engine != nullptr ? engine->FindObjectOfType<engine::Light>() : nullptr;
    if (engine::Material* material = CookieMaterial()) {
        // Each cookie material is remembered once, even as lights change from place to place, so
        // that OnDestroy can put its cloud values back to zero.
        const bool cached = std::any_of(cachedMaterials.begin(), cachedMaterials.end(),
                                        [material](const auto& m) { return m.get() == material; });
        if (!cached) cachedMaterials.emplace_back(material);
    }
}

engine::Material* EnvironmentController::CookieMaterial() {
    if (!light) return nullptr;
    // A light may carry another kind of texture as its cookie, and then there is no material to
    // drive.
    auto* cookie = dynamic_cast<engine::CustomRenderTexture*>(light->cookie());
    return cookie != nullptr ? cookie->material() : nullptr;
}

// The order of the pushes is the order of the cycle: day, evening, night, morning, less those
// disabled. With isDayNight set, evening and morning are left out as well. The day, when enabled,
// is always at the front, which the cycle's start relies on.
void EnvironmentController::RebuildPartsOfDay() {
    partsOfDayPresets.clear();
    const EnvironmentPreset& preset = *currentPreset;
    const bool twoParts = instance && instance->isDayNight;
    if (preset.DayEnabled()) partsOfDayPresets.push_back(preset.dayPreset);
    if (!twoParts && preset.EveningEnabled()) partsOfDayPresets.push_back(preset.eveningPreset);
    if (preset.NightEnabled()) partsOfDayPresets.push_back(preset.nightPreset);
    if (!twoParts && preset.MorningEnabled()) partsOfDayPresets.push_back(preset.morningPreset);
}

void EnvironmentController::StartDayNightRoutine() {
    if (instance) dayNightCoroutine = instance->StartRoutine(DayNightCoroutine());
}

void EnvironmentController::StopDayNightRoutine() {
    if (instance && dayNightCoroutine) instance->StopRoutine(dayNightCoroutine);
    // Cleared even when there was nothing to stop, so that IsDayNightRoutineRunning answers false
    // afterwards.
    dayNightCoroutine = {};
}

void EnvironmentController::StopWeatherRoutine() {
    if (instance && weatherCoroutine) instance->StopRoutine(weatherCoroutine);
    weatherCoroutine = {};
}

void EnvironmentController::OnWorldUnloaded() {
    StopDayNightRoutine();
    StopWeatherRoutine();
}

// Starts from the first part, which the caller has already applied, so it begins by waiting. It
// runs until it is stopped or finds the list empty.
engine::Routine EnvironmentController::DayNightCoroutine() {
    int index = 0;
    currentPartOfDay = partsOfDayPresets.front();
    while (true) {
        const bool twoParts = instance && instance->isDayNight;
        co_await engine::Wait::Seconds(twoParts ? kDayNightPartDuration : currentPartOfDay.partOfDayDuration);
        // The switch is looked at once the wait is over. Turning it off does not halt the
        // countdown, it holds back the blend that follows.
        if (!DayNightEnabled()) co_await engine::Wait::Until([] { return DayNightEnabled(); });

        const int count = static_cast<int>(partsOfDayPresets.size());
        // The list may have been emptied during the wait, and the remainder below would then
        // divide by zero.
        if (count == 0) co_return;
        ++index;
        // The index keeps growing and the remainder wraps it: with two parts it picks 1, 0, 1, 0.
        // The part is copied so that the blend does not depend on the list across its waits.
        const PartOfDayPreset next = partsOfDayPresets[index % count];
        co_await PartsOfDayTransition(currentPartOfDay, next);
        currentPartOfDay = next;
        if (index % count == 1)
            BeginNight();
        else
            BeginDay();
    }
}

// Runs inside the cycle's routine, so that stopping the cycle ends it too.
engine::Routine EnvironmentController::PartsOfDayTransition(PartOfDayPreset from, PartOfDayPreset to) {
    // While the mark is set, OnFrame does not reapply the old part over the blend.
    TransitionMark mark(transitionInProgress);
    float elapsed = 0.0f;
    while (elapsed < kPartsOfDayTransitionDuration) {
        // Time is added before the values are written, so the first step already moves. The last
        // step may overshoot the duration, hence the clamp to 1.
        elapsed += engine::Time::deltaTime();
        ApplyMix(from, to, engine::Maths::Clamp01(elapsed / kPartsOfDayTransitionDuration));
        co_await engine::Wait::NextFrame();
        if (!DayNightEnabled()) co_await engine::Wait::Until([] { return DayNightEnabled(); });
    }
    // Ends on the exact values of the target instead of the last mixture.
    ApplyDayPartPreset(to);
}

engine::Routine EnvironmentController::WeatherCoroutine() {
    while (true) {
        const int index = GetNextWeatherIndex(weather, engine::Random::Value());
        // An empty list ends the routine, since there is nothing to draw.
        if (index < 0) co_return;
        // Copied because its duration and preset are used around a wait, during which the list can
        // be replaced.
        const WeatherContainer chosen = weather[index];
        const float fade = currentPreset ? currentPreset->weatherTransitionDuration : 0.0f;
        if (weatherModule) weatherModule->SetWeatherPreset(chosen.preset.get(), fade);
        co_await engine::Wait::Seconds(chosen.duration.Random());
        if (!WeatherEnabled()) co_await engine::Wait::Until([] { return WeatherEnabled(); });
    }
}

// Draws an index in proportion to the chances, which need not add up to 1. With chances 1 and 3
// and a value of 0.5, the target is 2; the running sum is 1, then 4, so index 1 is chosen. The
// last index is the fallback if rounding leaves the sum just short of the target.
int EnvironmentController::GetNextWeatherIndex(const std::vector<WeatherContainer>& weathers, float value) {
    if (weathers.empty()) return -1;
    float total = 0.0f;
    for (const WeatherContainer& container : weathers) total += container.chance;
    const float target = value * total;
    float sum = 0.0f;
    for (size_t i = 0; i < weathers.size(); ++i) {
        sum += weathers[i].chance;
        if (sum >= target) return static_cast<int>(i);
    }
    return static_cast<int>(weathers.size()) - 1;
}

// Puts one part on screen without any blend. The weather module changes each value on its way out,
// so the stored part stays as it was set, and calling this again after a weather change gives the
// new look.
void EnvironmentController::ApplyDayPartPreset(const PartOfDayPreset& preset) {
    if (!weatherModule || !skyModule) return;
    if (light) light->color = weatherModule->GetLightColor(preset.lightColor);
    skyModule->Apply(preset.skyGradient);
    engine::Shader::SetGlobalFloat(WindMultiplierId(), weatherModule->GetWindMultiplier(preset.windMultiplier));
    engine::Shader::SetGlobalFloat(ShadowsIntensityId(), weatherModule->GetShadowsIntensity(preset.shadowsIntensity));
    engine::Shader::SetGlobalFloat(RimIntensityId(), weatherModule->GetRimIntensity(preset.rimIntensity));
    SetCloudsOnCookie(weatherModule->GetClouds(DuoFloat(preset.cloudsInfluence1, preset.cloudsInfluence2)));
    weatherModule->ApplyFog();
}

// The two parts are mixed first and the weather is applied to the mixture. At p = 0.25 a wind of 1
// going to 3 gives 1.5, and that is what the weather modifies. The values written must match those
// in ApplyDayPartPreset, or one left out would jump when the blend ends.
void EnvironmentController::ApplyMix(const PartOfDayPreset& from, const PartOfDayPreset& to, float p) {
    if (!weatherModule || !skyModule) return;
    if (light) light->color = weatherModule->GetLightColor(engine::Color::Lerp(from.lightColor, to.lightColor, p));
    skyModule->Blend(from.skyGradient, to.skyGradient, p);
    engine::Shader::SetGlobalFloat(WindMultiplierId(),
                                   weatherModule->GetWindMultiplier(Mix(from.windMultiplier, to.windMultiplier, p)));
    engine::Shader::SetGlobalFloat(
        ShadowsIntensityId(), weatherModule->GetShadowsIntensity(Mix(from.shadowsIntensity, to.shadowsIntensity, p)));
    engine::Shader::SetGlobalFloat(RimIntensityId(),
                                   weatherModule->GetRimIntensity(Mix(from.rimIntensity, to.rimIntensity, p)));
    const DuoFloat clouds(Mix(from.cloudsInfluence1, to.cloudsInfluence1, p),
                          Mix(from.cloudsInfluence2, to.cloudsInfluence2, p));
    SetCloudsOnCookie(weatherModule->GetClouds(clouds));
    weatherModule->ApplyFog();
}

void EnvironmentController::SetCloudsOnCookie(DuoFloat clouds) {
    // The material is asked for at each write, so a cookie swapped on the light is followed.
    engine::Material* material = CookieMaterial();
    if (material == nullptr) return;
    material->SetFloat(CloudsInfluence1Id(), clouds.firstValue);
    material->SetFloat(CloudsInfluence2Id(), clouds.secondValue);
}

void EnvironmentController::SetNightCreatureActive(bool active) {
    // The creature belongs to the fireplace, and a scene without one is left alone.
    if (Fireplace::instance && Fireplace::instance->NightCreature)
        Fireplace::instance->NightCreature->SetActive(active);
}

void EnvironmentController::SendEvent(const char* name) {
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent(name);
}

// Each of the targets may be absent, and the others are still told.
void EnvironmentController::BeginNight() {
    SetNightCreatureActive(true);
    if (GameController::instance) GameController::instance->isNight = true;
    if (SkyboxController::instance) SkyboxController::instance->SetSkyboxForBothScenes(true);
    SendEvent(kNightEvent);
}

void EnvironmentController::BeginDay() {
    SetNightCreatureActive(false);
    if (GameController::instance) GameController::instance->isNight = false;
    if (SkyboxController::instance) SkyboxController::instance->SetSkyboxForBothScenes(false);
    SendEvent(kDayEvent);
    // Beginning a day also counts one, so a caller must not use this merely to restore the daytime
    // look.
    if (DaySystem::Instance) DaySystem::Instance->NextDay();
}

// Jumps straight to the day part. The cycle is stopped first so that a blend under way cannot
// write over the day, and it stays stopped if the place has no day part. The restarted cycle
// begins at the front of the list, which is this same day part. The jump goes through BeginDay and
// so advances the day count.
void EnvironmentController::ForceStartDayCycle() {
    StopDayNightRoutine();
    if (partsOfDayPresets.empty() || !currentPreset || !currentPreset->DayEnabled()) return;
    currentPartOfDay = currentPreset->dayPreset;
    ApplyDayPartPreset(currentPartOfDay);
    BeginDay();
    // A place with a single part has no cycle to restart.
    if (partsOfDayPresets.size() >= 2) StartDayNightRoutine();
}

// Shows one part and holds it: the day cycle is paused and debug mode makes OnFrame apply the part
// again each frame. A disabled part changes nothing and returns false, which tells the caller to
// leave the night creature alone.
bool EnvironmentController::StartDebugPart(bool enabled, const PartOfDayPreset& part) {
    if (!enabled) return false;
    SetDayNightEnabled(false);
    SetIsDebug(true);
    currentPartOfDay = part;
    ApplyDayPartPreset(currentPartOfDay);
    return true;
}

void EnvironmentController::StartDayPreset() {
    if (currentPreset && StartDebugPart(currentPreset->DayEnabled(), currentPreset->dayPreset))
        SetNightCreatureActive(false);
}

// Evening and morning leave the night creature as it is. Only the day and night versions switch
// it.
void EnvironmentController::StartEveningPreset() {
    if (currentPreset) StartDebugPart(currentPreset->EveningEnabled(), currentPreset->eveningPreset);
}

void EnvironmentController::StartNightPreset() {
    if (currentPreset && StartDebugPart(currentPreset->NightEnabled(), currentPreset->nightPreset))
        SetNightCreatureActive(true);
}

void EnvironmentController::StartMorningPreset() {
    if (currentPreset) StartDebugPart(currentPreset->MorningEnabled(), currentPreset->morningPreset);
}

void EnvironmentController::ApplyPresetDev(EnvironmentPreset& preset, PartOfDay partOfDay) {
    if (!instance || !weatherModule) return;
    // Done before the switches are turned off, and skipped when the preset is already current, so
    // its cycles are not restarted for each part that is tried.
    if (currentPreset.get() != &preset) SetPreset(preset.type);
    SetDayNightEnabled(false);
    SetWeatherEnabled(false);
    currentPartOfDay = preset.Part(partOfDay);
    // The weather goes before the part is applied, because applying reads the weather module.
    weatherModule->RemoveWeatherPreset(0.0f);
    ApplyDayPartPreset(currentPartOfDay);
}

void EnvironmentController::ApplyWeatherDev(EnvironmentWeatherPreset& preset) {
    if (!instance || !weatherModule) return;
    SetWeatherEnabled(false);
    weatherModule->SetWeatherPreset(&preset, 0.0f);
    // The part has to be applied again, since setting a weather does not by itself pass the part's
    // values through it.
    ApplyDayPartPreset(currentPartOfDay);
}

void EnvironmentController::OnFrame() {
    if (!weatherModule || !skyModule || !IsDebug()) return;
    // Outside a blend nothing else writes these values each frame, so debug mode does it here, and
    // a weather fade shows even on a held part.
    if (!transitionInProgress) ApplyDayPartPreset(currentPartOfDay);
}

void EnvironmentController::OnDestroy() {
    for (const auto& material : cachedMaterials) {
        // A material may have gone since it was remembered.
        if (!material) continue;
        material->SetFloat(CloudsInfluence1Id(), 0.0f);
        material->SetFloat(CloudsInfluence2Id(), 0.0f);
    }
}

void EnvironmentController::Reset() {
    instance.reset();
    currentPreset.reset();
    partsOfDayPresets.clear();
    currentPartOfDay = PartOfDayPreset{};
    light.reset();
    transitionInProgress = false;
    dayNightCoroutine = {};
    weatherCoroutine = {};
    weather.clear();
    cachedMaterials.clear();
    // Released before the weather module, to which it holds a reference.
    skyModule.reset();
    weatherModule.reset();
    EnvironmentSkyModule::uiGame.reset();
}

namespace {

// It starts weather fades and asks the page registry for the in-game page.
const engine::ResetHook kResetHook{
    "EnvironmentController", &EnvironmentController::Reset, {&Tween::Reset, &UIController::Reset}};

}  // namespace

}  // namespace Veltrane
