#pragma once

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/startup/ProjectInitSettings.h"

namespace Veltrane {

// Brings the framework's services up once per process, before any other
// script of its scene, from the modules of its settings asset; on its first
// frame it runs the loading sequence.
class Initialiser : public engine::Component {
public:
    static constexpr int kExecutionOrder = -999;
    int executionOrder() const override { return kExecutionOrder; }

    // Set on the component (scene data).
    engine::Ref<ProjectInitSettings> initSettings;
    // The canvas for system interface objects.
    engine::Ref<engine::GameObject> systemCanvas;
    // The object of the scene's interface event system.
    engine::Ref<engine::GameObject> eventSystem;

    static engine::Ref<Initialiser> Instance;
    static engine::Ref<engine::GameObject> SystemCanvas;
    static engine::Ref<engine::GameObject> InitialiserGameObject;
    static engine::Ref<ProjectInitSettings> InitSettings;
    static bool IsInititalized;
    static bool IsStartInitialized;

    // Runs the loading sequence once per process: the simple one, or the
    // scene-loading one when `loadingScene` is set.
    static void Initialise(bool loadingScene);
    static bool IsModuleInitialised(const std::type_info& moduleType);

    // Forgets the process-wide state (tests).
    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void AddInputModule();
};

}  // namespace Veltrane
