#pragma once

#include "game/core/ui/UIPage.h"

namespace Veltrane {

// The in-game page (heads-up display), shown once a world has loaded. For now
// it opens and closes at once and logs that it opened; its panels and buttons
// join it later.
class UIGame : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
};

}  // namespace Veltrane
