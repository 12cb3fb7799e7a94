#include "game/core/startup/Initialiser.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/core/startup/GameLoading.h"

namespace Veltrane {

engine::Ref<Initialiser> Initialiser::Instance;
engine::Ref<engine::GameObject> Initialiser::SystemCanvas;
engine::Ref<engine::GameObject> Initialiser::InitialiserGameObject;
engine::Ref<ProjectInitSettings> Initialiser::InitSettings;
bool Initialiser::IsInititalized = false;
bool Initialiser::IsStartInitialized = false;

void Initialiser::OnWake() {
    // A later initialiser while the first lives stays in its scene and does nothing.
    if (IsInititalized) return;
    IsInititalized = true;
    InitSettings = initSettings;
    SystemCanvas = systemCanvas;
    InitialiserGameObject = gameObject();

    AddInputModule();

    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::Engine::Current().KeepAcrossLoads(gameObject());
    // The loading sequence's routines live on this kept object until the
    // tween engine's host component takes them over.
    GameLoading::SetRoutineHost(this);
    if (!initSettings) {
        engine::Log::Error("[Initialiser]: No init settings are set; no module is started.");
        return;
    }
    initSettings->Initialise(*this);
}

void Initialiser::AddInputModule() {
    if (!eventSystem) {
        engine::Log::Error("[Initialiser]: No event system is set; the interface input module is not added.");
        return;
    }
    // The interface input module is added here once the engine's interface
    // layer provides one; until then the event system object is only checked.
}

void Initialiser::OnFirstFrame() { Initialise(false); }

void Initialiser::OnDestroy() { IsInititalized = false; }

void Initialiser::Initialise(bool loadingScene) {
    if (IsStartInitialized) return;
    IsStartInitialized = true;
    if (loadingScene)
        GameLoading::LoadGameScene();
    else
        GameLoading::SimpleLoad();
}

bool Initialiser::IsModuleInitialised(const std::type_info& moduleType) {
    if (!InitSettings) return false;
    for (const engine::Ref<InitModule>& module : InitSettings->Modules()) {
        if (!module) continue;
        const InitModule& initModule = *module.get();
        if (typeid(initModule) == moduleType) return true;
    }
    return false;
}

void Initialiser::Reset() {
    Instance.reset();
    SystemCanvas.reset();
    InitialiserGameObject.reset();
    InitSettings.reset();
    IsInititalized = false;
    IsStartInitialized = false;
}

namespace {

const engine::ResetHook kResetHook{"Initialiser", &Initialiser::Reset, {&GameLoading::Reset}};

}  // namespace

}  // namespace Veltrane
