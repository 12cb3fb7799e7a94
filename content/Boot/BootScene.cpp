/*
 * Fills the first scene with an event system object, a canvas object and an initialiser that is
 * handed both of them along with the project's settings. The settings list pointers to start-up
 * modules that live in one static block, so the scene can go while the modules stay, and a second
 * build uses the same modules again.
 */
#include "content/Boot/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Core/Modules/Initialiser/GameLoadingInitModule.h"
#include "game/Core/Modules/Initialiser/Initialiser.h"
#include "game/Core/Modules/Initialiser/ProjectInitSettings.h"
#include "game/Core/Modules/Initialiser/SaveInitModule.h"
#include "game/Core/Modules/Initialiser/ScreenSettings.h"
#include "game/Core/Modules/Tween/TweenInitModule.h"

namespace content {

namespace {

// The start-up modules and their settings, as the editor would keep them.
// Owned here for the life of the program. The tween engine comes before
// everything that runs tweens or routines.
struct BootAssets {
    Veltrane::SaveInitModule save{"Save Init Module"};
    Veltrane::TweenInitModule tween{"Tween Init Module"};
    Veltrane::ScreenSettings screen{"Screen Settings"};
    Veltrane::GameLoadingInitModule loading{"Game Loading Init Module"};
    Veltrane::ProjectInitSettings settings{"Project Init Settings"};

    BootAssets() {
        save.useAutoSave = true;
        screen.defaultFrameRate = Veltrane::ScreenSettings::AllowedFrameRates::Rate60;
        screen.sleepTimeout = -1;
        // The order is save, tween, screen, loading. The pointers lead to this object's own
        // members, so a copy of BootAssets would still point at the original's modules.
        settings.modules = {&save, &tween, &screen, &loading};
    }
};

// Built on first use, not at program start.
BootAssets& Assets() {
    static BootAssets assets;
    return assets;
}

}  // namespace

void BootScene::Build(engine::Scene& scene) {
    BootAssets& assets = Assets();
    engine::GameObject* eventSystem = engine::GameObject::Create("EventSystem", &scene);
    engine::GameObject* systemCanvas = engine::GameObject::Create("System Canvas", &scene);
    engine::GameObject* holder = engine::GameObject::Create("Initialiser", &scene);
    Veltrane::Initialiser* initialiser = holder->AddComponent<Veltrane::Initialiser>();
    initialiser->initSettings = &assets.settings;
    initialiser->eventSystem = eventSystem;
    initialiser->systemCanvas = systemCanvas;
}

}  // namespace content
