#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/UIFadeAnimation.h"
#include "game/core/ui/UIScaleAnimation.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// The question the in-game page asks at a world-change zone: go on to the
// next world, or stay. Closing it leaves the zone as it was.
class UIWorldChangePopUp {
public:
    static constexpr float kFadeDuration = 0.4f;
    static constexpr float kScaleDuration = 0.5f;
    static constexpr float kScaleMultiplier = 1.1f;

    // Set on the page (scene data).
    engine::Ref<engine::GameObject> panelObject;
    UIFadeAnimation fadeAnimation{nullptr};
    UIScaleAnimation panelBackScaleAnimation{nullptr};
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> bigExitButton;

    // The page's initialisation: "continue" goes on, both exits close. The
    // buttons answer as long as `page` lives.
    void Initialise(const engine::Component& page);

    // Opens with `callback` as what "continue" does.
    void Show(SimpleCallback callback);
    void Hide();
    void ContinueButton();

    bool IsShown() const { return panelObject && panelObject->activeSelf(); }

private:
    SimpleCallback callback;
};

}  // namespace Veltrane
