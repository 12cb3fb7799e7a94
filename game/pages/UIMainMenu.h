#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIPage.h"

namespace Veltrane {

// The main-menu page inside the game scene: play loads the current world
// behind the overlay.
class UIMainMenu : public UIPage {
public:
    static constexpr float kOverlayDuration = 0.3f;

    // Set on the page (scene data).
    engine::Ref<engine::RectTransform> safeAreaRectTransform;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> quitButton;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnPlayButtonClicked();
    void OnQuitButtonClicked();
    // Saves, unloads the world and comes back to this page.
    void Test();

    bool IsLoading() const { return isLoading; }

private:
    // Set from a play press until its world has loaded: a second press
    // behind the overlay loads nothing more.
    bool isLoading = false;
};

}  // namespace Veltrane
