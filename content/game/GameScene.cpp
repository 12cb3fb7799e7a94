#include "content/game/GameScene.h"

#include "content/player/PlayerSkins.h"

#include "content/ads/AdBreakObjects.h"
#include "content/game/DayNightBuilder.h"
#include "content/game/FloatingTextTemplates.h"
#include "content/game/GameAssets.h"
#include "content/game/GamePages.h"
#include "content/game/GamePanelsBuilder.h"
#include "content/game/GuidancePointerTemplates.h"
#include "content/game/MissionScreensBuilder.h"
#include "content/game/TutorialOverlay.h"
#include "content/player/PlayerTemplate.h"
#include "content/tools/AxeLook.h"
#include "content/tools/ToolAssets.h"
#include "content/ui/UiRect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/SimpleCameraController.h"
#include "game/control/Joystick.h"
#include "game/control/UIGamepadButton.h"
#include "game/controller/DefaultMusicController.h"
#include "game/controller/GameController.h"
#include "game/core/audio/MusicSource.h"
#include "game/core/curvature/CurvatureManager.h"
#include "game/energy/EnergyController.h"
#include "game/energy/EnergyUIPanel.h"
#include "game/fire/TorchSystem.h"
#include "game/pages/UIGame.h"
#include "game/tools/UnlockableToolsController.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/UIUpgrades.h"

namespace content {

namespace {

// Fourteen up, fourteen back and tilted by 45 degrees, the camera looks at the world's origin from
// about 19.8 units away.
engine::GameObject* BuildMainCamera(engine::Scene& scene) {
    engine::GameObject* object = engine::GameObject::Create("Main Camera", &scene);
    object->setTag("MainCamera");
    object->transform()->setPosition({0.0f, 14.0f, -14.0f});
    object->transform()->setRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    auto* camera = object->AddComponent<engine::Camera>();
    // The same ratio as the canvas's reference resolution of 1080 x 1920.
    camera->setAspect(9.0f / 16.0f);
    // The fog of the day and night reaches this far.
    camera->farClipPlane = 1000.0f;
    // It waits for the camp fire to hand it the player.
    object->AddComponent<SimpleCameraController>();
    return object;
}

// Creates a page as a stretched child of the canvas and returns its component, so that the caller
// can fill its fields. Page is added last, when the rectangle, canvas and raycaster are already on
// the object.
template <class Page>
Page* AddPage(engine::GameObject& canvas, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, canvas.transform());
    engine::RectTransform::Of(*object)->StretchToParent();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::GraphicRaycaster>();
    return object->AddComponent<Page>();
}

// Both parts of the stick are squares, so one size is enough. No position is set.
engine::Image* AddJoystickGraphic(engine::Transform& parent, const char* name, float size, engine::Color colour) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(*object)->setSizeDelta({size, size});
    auto* image = object->AddComponent<engine::Image>();
    image->setColor(colour);
    return image;
}

// The on-screen joystick over the lower half of the page: a press anywhere
// there brings the stick under the thumb.
void AddJoystick(Veltrane::UIGame& page) {
    engine::GameObject* object = engine::GameObject::Create("Joystick", page.transform());
    auto* area = engine::RectTransform::Of(*object);
    area->setAnchorMin({0.0f, 0.0f});
    area->setAnchorMax({1.0f, 0.5f});
    area->setSizeDelta({0.0f, 0.0f});
    // The area takes presses without drawing anything; a finger that steers
    // there does not also turn the camera.
    object->AddComponent<engine::Image>()->setColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    object->setTag(SimpleCameraController::kUiTag);
    auto* joystick = object->AddComponent<Veltrane::Joystick>();
    const engine::Color idle(1.0f, 1.0f, 1.0f, 0.45f);
    engine::Image* background = AddJoystickGraphic(*object->transform(), "Background", 300.0f, idle);
    engine::Image* handle = AddJoystickGraphic(*background->transform(), "Handle", 130.0f, idle);
    joystick->backgroundImage = background;
    joystick->handleImage = handle;
    joystick->backgroundDisableColor = idle;
    joystick->handleDisableColor = idle;
    joystick->deadZone = 0.1f;
    page.joystick = joystick;
}

// The torch's button, its time bar and its advertisement label on the
// in-game page, in the upper right corner; the torch drives the bar and the
// label through the game controller.
struct TorchWidgets {
    engine::Image* lightFill = nullptr;
    engine::Text* adText = nullptr;
};

// Returns the bar and the label instead of storing them in the page, because their user is the
// GameController, which does not exist yet at this point.
TorchWidgets AddTorchWidgets(Veltrane::UIGame& page) {
    TorchWidgets widgets;
    engine::GameObject* fill = engine::GameObject::Create("Torch Light Fill", page.transform());
    engine::RectTransform::Of(*fill)->setSizeDelta({160.0f, 24.0f});
    widgets.lightFill = fill->AddComponent<engine::Image>();
    widgets.lightFill->setType(engine::Image::Type::Filled);
    widgets.lightFill->setFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar starts empty and the label below starts inactive, so neither shows anything before
    // the torch sets them.
    widgets.lightFill->setFillAmount(0.0f);
    engine::GameObject* label = engine::GameObject::Create("Torch Ad Text", page.transform());
    engine::RectTransform::Of(*label)->setSizeDelta({300.0f, 60.0f});
    widgets.adText = label->AddComponent<engine::Text>();
    label->SetActive(false);

    engine::GameObject* buttonObject = engine::GameObject::Create("Torch Button", page.transform());
    auto* buttonRect = engine::RectTransform::Of(*buttonObject);
    buttonRect->setAnchoredPosition(GameScene::kTorchButtonPosition);
    buttonRect->setSizeDelta({160.0f, 160.0f});
    buttonObject->AddComponent<engine::Image>();
    // The torch is looked up at the moment of the press, not captured here, as it need not exist
    // when the page is built. Without one the press does nothing.
    buttonObject->AddComponent<engine::Button>()->onClick.Add([] {
        if (Veltrane::TorchSystem::instance) Veltrane::TorchSystem::instance->TurnOnLight();
    });
    // The bar and label move under the button, and their positions are set only after that, so
    // they count from the button's centre. The button ends at -80; the bar covers -88 to -112 and
    // the label -120 to -180, which leaves gaps of 8 between them.
    fill->transform()->SetParent(buttonObject->transform(), false);
    engine::RectTransform::Of(*fill)->setAnchoredPosition({0.0f, -100.0f});
    label->transform()->SetParent(buttonObject->transform(), false);
    engine::RectTransform::Of(*label)->setAnchoredPosition({0.0f, -150.0f});
    return widgets;
}

// Every button made here is in the Popup group of the gamepad; only the pad button itself differs
// between callers.
engine::Button* AddPopUpButton(engine::Transform& parent, const char* name, engine::Vector2 position,
                               engine::Vector2 size, Veltrane::GamepadButtonType gamepadButton) {
    engine::GameObject* object = UiRect::Add(parent, name, position, size);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    auto* pad = object->AddComponent<Veltrane::UIGamepadButton>();
    pad->buttonType = gamepadButton;
    pad->buttonTag = Veltrane::UIGamepadButtonTag::Popup;
    return button;
}

// The question asked at a world-change zone, over the whole page: a dimmed
// backdrop that closes it when tapped, and a panel in the upper half with
// "continue" in its middle and a close button in its corner.
void AddWorldChangePopUp(Veltrane::UIGame& page) {
    engine::GameObject* root = engine::GameObject::Create("World Change Pop Up", page.transform());
    engine::RectTransform::Of(*root)->StretchToParent();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<engine::Image>()->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    // Taken by reference because the pop-up's fields are part of the page. A copy would be filled
    // and then lost.
    Veltrane::UIWorldChangePopUp& popUp = page.worldTransitionPopUp;
    // The button sits on the root, which is stretched over the page, so the dimmed backdrop itself
    // is the large exit button.
    popUp.bigExitButton = root->AddComponent<engine::Button>();

    engine::GameObject* panel = engine::GameObject::Create("Panel Back", root->transform());
    auto* panelRect = engine::RectTransform::Of(*panel);
    panelRect->setAnchoredPosition(GameScene::kWorldChangePanelPosition);
    panelRect->setSizeDelta({800.0f, 600.0f});
    panel->AddComponent<engine::Image>();
    popUp.continueButton = AddPopUpButton(*panel->transform(), "Continue Button", {0.0f, 0.0f}, {400.0f, 150.0f},
                                          Veltrane::GamepadButtonType::A);
    // Centred at (340, 240) and 100 wide, the button ends at 390 and 290, ten units inside the
    // panel's corner at (400, 300).
    popUp.exitButton = AddPopUpButton(*panel->transform(), "Exit Button", {340.0f, 240.0f}, {100.0f, 100.0f},
                                      Veltrane::GamepadButtonType::B);

    popUp.panelObject = root;
    // The two animations are made from the root's group and the panel's rectangle, so both must
    // exist by now: the group fades the whole pop-up, while the scale acts on the panel alone.
    popUp.fadeAnimation = Veltrane::UIFadeAnimation(group);
    popUp.panelBackScaleAnimation = Veltrane::UIScaleAnimation(panelRect);
    // Switched off last, when the pop-up is complete. The page keeps the root as panelObject and
    // can turn it on again.
    root->SetActive(false);
}

// The pulse behind the energy meter that grows as the meter runs low.
engine::AnimatorController& HungerPanelAnimator() {
    static engine::AnimationClip pulse("Hunger Pulse", 0.6f, true);
    static engine::AnimatorController controller("Hunger Panel Animator");
    // The controller is static and outlives the scene, so a second build of the scene gets the
    // same one. Without this test its layers would be added again.
    if (controller.layers.empty()) {
        controller.AddState(controller.AddLayer("Base Layer"), "Idle", nullptr);
        controller.AddState(controller.AddLayer("Warning", 0.0f), "Pulse", &pulse);
    }
    return controller;
}

// The meter's two fills are made alike, 300 by 36 without an offset, so they lie exactly on each
// other inside the 320 by 48 panel.
engine::Image* AddFill(engine::Transform& parent, const char* name, engine::Color colour) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(*object)->setSizeDelta({300.0f, 36.0f});
    auto* image = object->AddComponent<engine::Image>();
    image->setType(engine::Image::Type::Filled);
    image->setFillMethod(engine::Image::FillMethod::Horizontal);
    image->setColor(colour);
    return image;
}

// The energy meter at the top of the page: the back fill jumps, the front one
// follows and turns red below a third.
// The in-game page's upgrades button, under the torch's.
void AddUpgradesButton(Veltrane::UIGame& page) {
    engine::GameObject* object = engine::GameObject::Create("Upgrades Button", page.transform());
    auto* rect = engine::RectTransform::Of(*object);
    rect->setAnchoredPosition(GameScene::kUpgradesButtonPosition);
    rect->setSizeDelta({160.0f, 160.0f});
    object->AddComponent<engine::Image>();
    // The page receives the button itself; no click handler is attached here.
    page.upgradesButton = object->AddComponent<engine::Button>();
}

// The upgrades page: a dimmed backdrop and a panel that slides up from below
// the screen, its rows laid out from the top of the panel down.
void AddUpgradesPage(engine::GameObject& root) {
    // The page component comes first because the panel's hidden position and the close button's
    // offset are worked out from values it holds.
    auto* page = AddPage<Veltrane::UIUpgrades>(root, "UIUpgrades");
    engine::GameObject* fade = engine::GameObject::Create("Fade", page->transform());
    engine::RectTransform::Of(*fade)->StretchToParent();
    page->fadeImage = fade->AddComponent<engine::Image>();
    page->fadeImage->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The backdrop lets presses through, so although it covers the whole page it never takes one
    // itself.
    page->fadeImage->setRaycastTarget(false);

    engine::GameObject* panel = engine::GameObject::Create("Panel", page->transform());
    auto* panelRect = engine::RectTransform::Of(*panel);
    panelRect->setSizeDelta({1000.0f, 1400.0f});
    // The panel starts at the page's own hidden position, so a change of that value needs no
    // change here.
    panelRect->setAnchoredPosition(page->HIDE_POSITION);
    page->panelRectTransform = panelRect;
    // The list's viewport leaves 200 of the panel to its frame and close button.
    engine::GameObject* viewport = engine::GameObject::Create("Viewport", panel->transform());
    auto* viewportRect = engine::RectTransform::Of(*viewport);
    viewportRect->StretchToParent();
    // On a stretched rectangle the size delta is added to the parent's size: 1400 - 200 gives a
    // height of 1200, the same as the content created below. This has to follow the stretching to
    // have that meaning.
    viewportRect->setSizeDelta({0.0f, -200.0f});
    page->viewportRectTransform = viewportRect;
    engine::GameObject* content = engine::GameObject::Create("Content", panel->transform());
    engine::RectTransform::Of(*content)->setSizeDelta({1000.0f, 1200.0f});
    page->contentTransform = content->transform();

    engine::GameObject* close = engine::GameObject::Create("Close Button", panel->transform());
    auto* closeRect = engine::RectTransform::Of(*close);
    // The constant gives the button's place on the page, but the button is a child of the panel.
    // Subtracting the panel's open position turns one into the other: with the panel open at (0,
    // -100), say, a button meant for (400, 500) gets the offset (400, 600). It therefore reaches
    // the constant's place when the panel is at DEFAULT_POSITION.
    closeRect->setAnchoredPosition(GameScene::kUpgradesCloseButtonPosition - page->DEFAULT_POSITION);
    closeRect->setSizeDelta({120.0f, 120.0f});
    close->AddComponent<engine::Image>();
    page->closeButton = close->AddComponent<engine::Button>();
}

void AddHungerPanel(Veltrane::UIGame& page) {
    engine::GameObject* object = engine::GameObject::Create("Hunger Panel", page.transform());
    auto* area = engine::RectTransform::Of(*object);
    // Both anchors lie on one point, the middle of the page's upper edge, so the size delta is the
    // panel's real size here, unlike in the joystick's stretched area.
    area->setAnchorMin({0.5f, 1.0f});
    area->setAnchorMax({0.5f, 1.0f});
    area->setSizeDelta({320.0f, 48.0f});
    auto* animator = object->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&HungerPanelAnimator());
    auto* panel = object->AddComponent<Veltrane::EnergyUIPanel>();
    // The back fill must be created before the front one, since later children are drawn over
    // earlier ones. Its half-transparent white then shows only where the front fill is shorter.
    panel->backFillImage = AddFill(*object->transform(), "Back Fill", engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    panel->frontFillImage = AddFill(*object->transform(), "Front Fill", engine::Color(0.55f, 0.85f, 0.3f, 1.0f));
    panel->lowEnergyColor = engine::Color(0.9f, 0.2f, 0.15f, 1.0f);
    panel->lowEnergyColorTransitionStartEnd = {0.1f, 0.33f};
    // The animator sits on the panel's own object and runs the shared controller; the panel gets a
    // pointer to it and the strength to use.
    panel->backAnimatorRef = animator;
    panel->animationStrength = 1.0f;
    page.hungerUI = panel;
}

// Carries what the controllers need out of the canvas building. The pointers do not own anything;
// the objects belong to the scene.
struct MainCanvas {
    Veltrane::UIController* controller = nullptr;
    TorchWidgets torch;
};

// The pages are direct children of the main canvas; each page module adds
// its own here.
MainCanvas BuildMainCanvas(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("Main Canvas", &scene);
    engine::RectTransform::Of(*root);
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    MainCanvas canvas;
    canvas.controller = root->AddComponent<Veltrane::UIController>();
    Veltrane::UIGame* game = AddPage<Veltrane::UIGame>(*root, "UIGame");
    AddJoystick(*game);
    AddHungerPanel(*game);
    AddUpgradesButton(*game);
    canvas.torch = AddTorchWidgets(*game);
    MissionScreensBuilder::Build(*game);
    GamePages::AddHeadsUpWidgets(*game);
    // Last, so that it lies over everything else on the page.
    AddWorldChangePopUp(*game);
    TutorialOverlay::Add(*game);
    AddUpgradesPage(*root);
    // Over the in-game page, in this order.
    GamePages::AddInventoryPage(*root);
    GamePages::AddPausePage(*root);
    return canvas;
}

// The composition root and the thirteen controllers it looks up on its own
// object; each module fills its controller's settings here.
void BuildScriptsHolder(engine::Scene& scene, const MainCanvas& canvas) {
    // The assets live in a static object, so the addresses given to the controllers below stay
    // valid for as long as the scene needs them. The settings are written after AddComponent has
    // returned, which means that no controller can read them in its constructor.
    GameAssets& assets = GameAssets::Get();
    engine::GameObject* holder = engine::GameObject::Create("Scripts Holder", &scene);

    auto* game = holder->AddComponent<Veltrane::GameController>();
    game->gameData = &assets.gameData;
    // These three pointers are the reason the canvas has to be built before this function runs.
    game->uiController = canvas.controller;
    game->TorchLightFill = canvas.torch.lightFill;
    game->TorchAdText = canvas.torch.adText;

    // The audio source gets its clip and volume here, on the same object as the MusicSource and
    // the music controller added after it.
    auto* music = holder->AddComponent<engine::AudioSource>();
    music->setClip(&assets.gameMusic);
    music->setVolume(0.6f);
    holder->AddComponent<Veltrane::MusicSource>();
    game->defaultMusicController = holder->AddComponent<Veltrane::DefaultMusicController>();

    auto* worlds = holder->AddComponent<Veltrane::WorldController>();
    worlds->database = &assets.worlds;
    // The player is handed over as a template; no player object is created while the scene is
    // being built.
    worlds->playerPrefab = &PlayerTemplate::Get();

    holder->AddComponent<Veltrane::CurrenciesController>()->currenciesDatabase = &assets.currencies;
    holder->AddComponent<Veltrane::GlobalUpgradesController>()->upgradesDatabase = &assets.upgrades;
    holder->AddComponent<Veltrane::MissionsController>();
    holder->AddComponent<Veltrane::ParticlesController>();
    GuidancePointerTemplates::Configure(*holder->AddComponent<Veltrane::NavigationHelper>());
    auto* floatingTexts = holder->AddComponent<Veltrane::FloatingTextController>();
    // The styles are keyed by constants of the controllers that use them, so a key cannot differ
    // between the two sides. A new style needs its own entry here.
    floatingTexts->floatingTextCases = {
        {Veltrane::EnergyController::kFloatingTextStyle, &FloatingTextTemplates::Floating()},
        {Veltrane::UnlockableToolsController::kFloatingTextStyle, &FloatingTextTemplates::UnlockableTool()},
    };
    holder->AddComponent<Veltrane::UnlockableToolsController>()->database = &ToolAssets::Get().unlockableTools;
    holder->AddComponent<Veltrane::FishingController>();
    holder->AddComponent<Veltrane::DiggingController>();
    holder->AddComponent<Veltrane::PlayerSkinsController>()->database = &PlayerSkins::Database();
    auto* energy = holder->AddComponent<Veltrane::EnergyController>();
    energy->isEnergyEnabled = true;
    energy->energySystemDatabase = &assets.energy;
    // The day and night are set up in two steps: the controller's settings here, and the objects
    // in the scene later, from GameScene::Build.
    DayNightBuilder::Configure(*holder->AddComponent<Veltrane::EnvironmentController>());
}

}  // namespace

void GameScene::Build(engine::Scene& scene) {
    // The start-up scene's event system goes with that scene.
    engine::GameObject::Create("EventSystem", &scene)->AddComponent<engine::EventSystem>();
    BuildMainCamera(scene);
    // The scene's own bend; worlds and sub-worlds may override it.
    engine::GameObject::Create("Curvature Manager", &scene)->AddComponent<Veltrane::CurvatureManager>();
    const MainCanvas canvas = BuildMainCanvas(scene);
    BuildScriptsHolder(scene, canvas);
    DayNightBuilder::Build(scene, *canvas.controller->gameObject());
    // The countdown to the next ad break runs while the game scene does.
    AdBreakObjects::BuildCountdown(scene);
    GamePanelsBuilder::Build(scene);
    // A look the axe reward zone gave lasts only as long as the game scene.
    AxeLook::Get().WearPlain();
}

}  // namespace content
