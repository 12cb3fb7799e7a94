/*
 * Builds the first scene around an Initialiser that is given the list of start-up modules.
 * Modules, clips, icons and templates live in one static BootAssets object, wired together by
 * pointers when it is first asked for. Build writes the caller's input choice into those shared
 * assets, creates the event system, canvas object and initialiser, and then adds the analytics and
 * monetisation objects. The loading screen and the message canvas are not built here: they are
 * templates that hold a build function.
 */
#include "content/boot/BootScene.h"

#include "content/ads/MonetisationObjects.h"
#include "content/analytics/AnalyticsObjects.h"
#include "content/boot/FloatingMessageCanvas.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/ControlInitModule.h"
#include "game/control/GamepadData.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioControllerInitModule.h"
#include "game/core/haptic/HapticInitModule.h"
#include "game/core/startup/GameLoadingInitModule.h"
#include "game/core/startup/Initialiser.h"
#include "game/core/startup/LoadingGraphics.h"
#include "game/core/startup/ProjectInitSettings.h"
#include "game/core/startup/SaveInitModule.h"
#include "game/core/startup/ScreenSettings.h"
#include "game/core/tween/TweenInitModule.h"
#include "game/core/ui/FloatingMessageInitModule.h"

namespace content {

namespace {

// The start-up modules and their settings, as the editor would keep them.
// Owned here for the life of the program. The tween engine comes before
// everything that runs tweens or routines.
// The loading screen: a full-screen canvas with a background, a message and
// its own camera, faded out by LoadingGraphics when loading ends.
void BuildLoadingScreen(engine::GameObject& root) {
    // Above the ad break's panel at 950, so the loading screen covers it.
    root.AddComponent<engine::Canvas>()->setSortingOrder(999);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    // Sizes below are given for a 1080 by 1920 screen and scaled to the real one by the scaler.
    scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});

    engine::GameObject* background = engine::GameObject::Create("Background", root.transform());
    engine::RectTransform::Of(*background)->StretchToParent();
    auto* image = background->AddComponent<engine::Image>();
    image->setColor(engine::Color(0.1f, 0.12f, 0.1f, 1.0f));

    engine::GameObject* message = engine::GameObject::Create("Loading Text", root.transform());
    engine::RectTransform::Of(*message)->setSizeDelta({600, 120});
    // No wording is set here; the label is handed to LoadingGraphics below.
    auto* text = message->AddComponent<engine::Text>();
    text->setFontSize(60);

    // A child of the root like the background and the text, so the camera goes when the loading
    // screen goes.
    engine::GameObject* cameraObject = engine::GameObject::Create("Loading Camera", root.transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();

    // LoadingGraphics is given its parts directly, so each of them has to exist by now. A new part
    // that it should handle needs a field there and an assignment here.
    auto* graphics = root.AddComponent<Veltrane::LoadingGraphics>();
    graphics->loadingText = text;
    graphics->backgroundImage = image;
    graphics->canvasScaler = scaler;
    graphics->loadingCamera = camera;
}

// The clips the whole game shares: names and lengths stand in for the sounds.
struct SharedClips {
    // Each clip is a name and a length in seconds. A new clip needs a member here and an
    // assignment in the constructor; without the second the asset never points to it.
    engine::AudioClip button{"Button", 0.15f};
    engine::AudioClip reward{"Reward", 0.8f};
    engine::AudioClip dropInStorage{"Drop In Storage", 0.3f};
    engine::AudioClip pickUpFromStorage{"Pick Up From Storage", 0.3f};
    engine::AudioClip water{"Water", 1.2f};
    engine::AudioClip stepA{"Step A", 0.25f};
    engine::AudioClip stepB{"Step B", 0.25f};
    engine::AudioClip appear{"Appear", 0.5f};
    engine::AudioClip boost{"Boost", 0.6f};
    engine::AudioClip hummer{"Hummer", 0.4f};
    engine::AudioClip punch{"Punch", 0.3f};
    engine::AudioClip playerDeath{"Player Death", 1.5f};
    engine::AudioClip playerDrowning{"Player Drowning", 1.5f};
    Veltrane::AudioClips asset{"Audio Clips"};

    // The asset stores the addresses of its sibling members. A copy of this struct would hold
    // pointers into the original, so it must stay where it was built, as it does inside the static
    // BootAssets.
    SharedClips() {
        asset.buttonSound = &button;
        asset.reward = &reward;
        asset.resourcesDropInStorageSound = &dropInStorage;
        asset.resourcesPickUpFromStorageSound = &pickUpFromStorage;
        asset.waterSound = &water;
        // The one entry that takes a list: further step sounds are added here instead of in a
        // field of their own.
        asset.stepSounds = {&stepA, &stepB};
        asset.appear = &appear;
        asset.boost = &boost;
        asset.hummer = &hummer;
        asset.punch = &punch;
        asset.playerDeathSound = &playerDeath;
        asset.playerDrowningSound = &playerDrowning;
    }
};

// The icons screen buttons show for the gamepad buttons that press them.
struct GamepadIcons {
    engine::Sprite a{"Gamepad A"};
    engine::Sprite b{"Gamepad B"};
    engine::Sprite x{"Gamepad X"};
    engine::Sprite y{"Gamepad Y"};
    engine::Sprite start{"Gamepad Start"};
    engine::Sprite select{"Gamepad Select"};
    engine::Sprite leftShoulder{"Gamepad LB"};
    engine::Sprite rightShoulder{"Gamepad RB"};
    Veltrane::GamepadData asset{"Gamepad Data"};

    GamepadIcons() {
        using Veltrane::GamepadButtonType;
        // Pairs each button type with the address of a sprite in this same object, so the rule
        // against copying SharedClips holds here too.
        asset.data = {{GamepadButtonType::A, &a},
                      {GamepadButtonType::B, &b},
                      {GamepadButtonType::X, &x},
                      {GamepadButtonType::Y, &y},
                      {GamepadButtonType::Start, &start},
                      {GamepadButtonType::Select, &select},
                      {GamepadButtonType::LB, &leftShoulder},
                      {GamepadButtonType::RB, &rightShoulder}};
    }
};

// Holds the assets and the modules that point to them in one object, so they share one lifetime.
// The settings come last: they are destroyed first, before the modules they list, and the clips
// and icons outlast the modules that use them.
struct BootAssets {
    SharedClips clips;
    GamepadIcons gamepadIcons;
    // Only the function's address is stored, so the screen's objects come into being when the
    // template is used, not when the assets are set up.
    engine::ObjectTemplate loadingScreen{"Loading Canvas", &BuildLoadingScreen};
    Veltrane::SaveInitModule save{"Save Init Module"};
    Veltrane::TweenInitModule tween{"Tween Init Module"};
    Veltrane::AudioControllerInitModule audio{"Audio Controller Init Module"};
    Veltrane::HapticInitModule haptic{"Haptic Init Module"};
    engine::ObjectTemplate messageCanvas{"Floating Message Canvas", &FloatingMessageCanvas::Build};
    Veltrane::FloatingMessageInitModule floatingMessage{"Floating Message Init Module"};
    Veltrane::ScreenSettings screen{"Screen Settings"};
    Veltrane::GameLoadingInitModule loading{"Game Loading Init Module"};
    Veltrane::ControlInitModule control{"Control Init Module"};
    Veltrane::ProjectInitSettings settings{"Project Init Settings"};

    // Joins modules to assets by address. This runs once in the program, so a setting that may
    // differ between builds of the scene belongs in BootScene::Build instead.
    BootAssets() {
        save.useAutoSave = true;
        screen.defaultFrameRate = Veltrane::ScreenSettings::AllowedFrameRates::Rate60;
        screen.sleepTimeout = -1;
        loading.loadingCanvasObject = &loadingScreen;
        audio.audioSettings = &clips.asset;
        control.gamepadData = &gamepadIcons.asset;
        floatingMessage.canvas = &messageCanvas;
        // Modules reach the initialiser through this list alone, so a new one must be a member
        // above and an entry here. Keep tween ahead of modules that run tweens or routines.
        settings.modules = {&save, &tween, &audio, &haptic, &floatingMessage, &screen, &loading, &control};
    }
};

BootAssets& Assets() {
    // Created on the first call and kept until the program ends. Each build of the scene therefore
    // gets the same addresses, and pointers taken by objects of an earlier build stay valid.
    static BootAssets assets;
    return assets;
}

}  // namespace

// May run more than once in a program. The scene objects are created anew each time, while the
// assets are shared with earlier builds.
void BootScene::Build(engine::Scene& scene, const BootChoices& choices) {
    BootAssets& assets = Assets();
    // Chosen anew at every build: the assets outlive one program's run.
    assets.control.selectAutomatically = !choices.input.has_value();
    // Written on both paths, so no value lingers from an earlier build. With Keyboard chosen,
    // automatic selection is false and the type is Keyboard; with no choice, automatic selection
    // is true and Keyboard is just the value left in the field.
    assets.control.inputType = choices.input.value_or(Veltrane::InputType::Keyboard);
    engine::GameObject* eventSystem = engine::GameObject::Create("EventSystem", &scene);
    eventSystem->AddComponent<engine::EventSystem>();
    // A bare object: no canvas component is added here, it is only passed to the initialiser.
    engine::GameObject* systemCanvas = engine::GameObject::Create("System Canvas", &scene);
    engine::GameObject* holder = engine::GameObject::Create("Initialiser", &scene);
    Veltrane::Initialiser* initialiser = holder->AddComponent<Veltrane::Initialiser>();
    // The settings are passed by address, not copied, which is why they must outlive this scene.
    initialiser->initSettings = &assets.settings;
    initialiser->eventSystem = eventSystem;
    initialiser->systemCanvas = systemCanvas;

    // The analytics and attribution reporters, kept across scene loads.
    AnalyticsObjects::Build(scene);

    // The ad hub and the remote switches, kept across scene loads, and the
    // consent screen, which leads on to the start-up screen.
    MonetisationObjects::Build(scene, choices.adsFill);
}

}  // namespace content
