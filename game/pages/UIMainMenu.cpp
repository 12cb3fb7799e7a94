/*
 * Takes the player from the main menu into the world and back. A play press sets a latch and gives
 * the overlay a callback that hides this page, loads the current world and then takes the overlay
 * down. Showing the page again releases the latch, so one visit starts one load at most.
 */
#include "game/pages/UIMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/controller/GameController.h"
#include "game/core/save/SaveController.h"
#include "game/core/ui/NotchSaveArea.h"
#include "game/core/ui/Overlay.h"
#include "game/core/ui/UIController.h"
#include "game/pages/PageFeedback.h"
#include "game/pages/UIGame.h"

namespace Veltrane {

void UIMainMenu::Initialise() {
    if (safeAreaRectTransform) NotchSaveArea::RegisterRectTransform(safeAreaRectTransform.get());
    if (playButton) playButton->onClick.Add(this, [this] { OnPlayButtonClicked(); });
    if (engine::Button* quit = quitButton.get()) engine::GameObject::Destroy(quit->gameObject());
}

void UIMainMenu::PlayShowAnimation() {
    isLoading = false;
    engine::Log::Info("[UIMainMenu]: the main-menu page is shown");
    UIController::OnPageOpened(this);
}

void UIMainMenu::PlayHideAnimation() { UIController::OnPageClosed(this); }

void UIMainMenu::OnPlayButtonClicked() {
    PageFeedback::ButtonPressed();
    // The feedback comes before this test, so a repeated press is still answered but starts no
    // second load.
    if (isLoading) return;
    isLoading = true;
    engine::Log::Info("[UIMainMenu]: play");
    // The callback tests this Ref when it runs: if the page is gone by then, only the hide is
    // skipped and the world still loads.
    engine::Ref<UIMainMenu> self = this;
    Overlay::Show(kOverlayDuration, [self] {
        if (self) UIController::HidePage(self.get());
        GameController::LoadCurrentWorld();
        Overlay::Hide(kOverlayDuration);
    });
}

void UIMainMenu::OnQuitButtonClicked() {
    PageFeedback::ButtonPressed();
    engine::Application::Quit();
}

void UIMainMenu::Test() {
    Overlay::Show(
        kOverlayDuration,
        [] {
            // The save comes before the unload, while the world is still there to be saved.
            SaveController::Save(true);
            GameController::UnloadWorld([] {
                UIController::HidePage<UIGame>();
                UIController::ShowPage<UIMainMenu>();
                Overlay::Hide(kOverlayDuration);
            });
        },
        true);
}

}  // namespace Veltrane
