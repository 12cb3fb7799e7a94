#pragma once

#include "game/core/ui/UIPage.h"

namespace Veltrane {

// The main-menu page inside the game scene. For now it opens and closes at
// once and logs that it opened; its play and quit buttons join it later.
class UIMainMenu : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
};

}  // namespace Veltrane
