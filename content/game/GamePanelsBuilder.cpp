/*
 * Builds the game scene's overlay panels on one canvas and gives them to a GamePanelController,
 * which sits on the canvas object itself. Buttons call the controller's methods through a guarded
 * reference, and the controller receives the panels as plain pointers in its fields. The panels
 * and covers made here start inactive, while the menu button is visible from the start. Positions
 * count from the lower left corner of the screen, not from its centre as in GamePages.
 */
#include "content/game/GamePanelsBuilder.h"

#include <string>

#include "content/ads/AdsUiBuilder.h"
#include "content/flow/LoadingPanelBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/GamePanelController.h"

namespace content {

namespace {

using Veltrane::GamePanelController;

// Over the pages and the heads-up widgets, under the ad screens.
constexpr int kSortingOrder = 500;

// Connects a button to a controller method without arguments, passed as a member pointer. The
// handler holds a Ref and asks it at every press, so a press after the controller is gone does
// nothing instead of using a dead pointer.
void AddButton(GamePanelController& panels, engine::Transform& parent, const std::string& name, engine::Vector2 centre,
               void (GamePanelController::*operation)(), engine::Vector2 size = {400, 120}) {
    engine::Button* button = AdsUiBuilder::Button(name, parent, centre, size, name);
    engine::Ref<GamePanelController> ref(&panels);
    button->onClick.Add([ref, operation] {
        if (GamePanelController* p = ref.get()) (p->*operation)();
    });
}

// The panel is switched off only after its title is in place, and callers go on adding buttons to
// the inactive object.
engine::GameObject* AddPanel(engine::Transform& parent, const std::string& name, const std::string& title) {
    engine::GameObject* panel = AdsUiBuilder::Panel(name, parent);
    AdsUiBuilder::Label("Title", *panel->transform(), {540, 1300}, {900, 120}, title);
    panel->SetActive(false);
    return panel;
}

// A cover over the whole screen that takes no pointer.
engine::GameObject* AddCover(engine::Transform& parent, const std::string& name, const std::string& caption) {
    engine::GameObject* cover = AdsUiBuilder::Panel(name, parent);
    cover->GetComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.12f, 0.1f, 1.0f));
    AdsUiBuilder::Label("Caption", *cover->transform(), {540, 960}, {900, 120}, caption);
    cover->SetActive(false);
    return cover;
}

}  // namespace

// The controller is created before the panels because each button needs it as its target. The menu
// button stands at (800, 1840) and is 160 wide, so it ends at 880; the pause page's button, at
// (440, 880) from the centre, is at (980, 1840) here and starts at 930.
void GamePanelsBuilder::Build(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("Game Panels", &scene);
    AdsUiBuilder::Canvas(*root, kSortingOrder);
    auto* panels = root->AddComponent<GamePanelController>();
    engine::Transform& at = *root->transform();

    // Beside the pause page's button in the upper right corner.
    AddButton(*panels, at, "Menu", kMenuButton, &GamePanelController::GamePauseOn, {160, 100});

    panels->GamePause = AddPanel(at, "Game Pause", "Paused");
    AddButton(*panels, *panels->GamePause->transform(), "Resume", kResumeButton, &GamePanelController::Resume);
    AddButton(*panels, *panels->GamePause->transform(), "Home", kHomeButton, &GamePanelController::Home);

    panels->GameComp = AddPanel(at, "Game Complete", "Well done!");
    AddButton(*panels, *panels->GameComp->transform(), "Home", kHomeButton, &GamePanelController::Home);
    AddButton(*panels, *panels->GameComp->transform(), "Restart", kRestartButton, &GamePanelController::Restart);

    panels->GameFail = AddPanel(at, "Game Fail", "You were struck down");
    AddButton(*panels, *panels->GameFail->transform(), "Home", kHomeButton, &GamePanelController::Home);
    AddButton(*panels, *panels->GameFail->transform(), "Restart", kRestartButton, &GamePanelController::Restart);

    panels->GameRevive = AddPanel(at, "Game Revive", "Watch an ad to revive");
    AddButton(*panels, *panels->GameRevive->transform(), "Revive", kReviveButton, &GamePanelController::Revive);

    // The prompt is a rectangle of 800 by 120, and its caption sits at (400, 60), the middle of
    // that rectangle, because a child's position counts from its parent's corner.
    engine::GameObject* claim = AdsUiBuilder::Rect("Axe Claim", at, {540, 1500}, {800, 120});
    AdsUiBuilder::Label("Caption", *claim->transform(), {400, 60}, {800, 120}, "Stay for a new axe look");
    claim->SetActive(false);
    panels->claim = claim;

    // The covers are created after the panels, so they come later among the canvas's children.
    panels->Transition = AddCover(at, "Transition", "");
    panels->AssetLoading = AddCover(at, "Asset Loading", "Loading the world...");
    panels->LoadingPanel = LoadingPanelBuilder::Build(at);
}

}  // namespace content
