#include "game/pages/UIWorldChangePopUp.h"

#include "engine/platform/Log.h"
#include "game/control/UIGamepadButton.h"

namespace Veltrane {

namespace {

// The in-game page under the pop-up is still up when it goes, so the page
// never shows again to take the gamepad back itself.
void ReturnGamepadToThePage() {
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
}

}  // namespace

void UIWorldChangePopUp::Initialise(const engine::Component& page) {
    // The handlers are tied to the page but use this object, so it must live as long as the page
    // does; the in-game page holds it by value.
    if (continueButton) continueButton->onClick.Add(&page, [this] { ContinueButton(); });
    if (exitButton) exitButton->onClick.Add(&page, [this] { Hide(); });
    if (bigExitButton) bigExitButton->onClick.Add(&page, [this] { Hide(); });
}

void UIWorldChangePopUp::Show(SimpleCallback onContinue) {
    callback = std::move(onContinue);
    if (panelObject) panelObject->SetActive(true);
    fadeAnimation.Show(kFadeDuration);
    panelBackScaleAnimation.Show(kScaleMultiplier, kScaleDuration);
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Popup);
    engine::Log::Info("[UIWorldChangePopUp]: asks to go on to the next world");
}

void UIWorldChangePopUp::Hide() {
    fadeAnimation.Hide(kFadeDuration);
    engine::Ref<engine::GameObject> panel = panelObject;
    panelBackScaleAnimation.Hide(kScaleMultiplier, kScaleDuration, 0.0f, false, [panel] {
        if (panel) panel->SetActive(false);
        ReturnGamepadToThePage();
    });
}

void UIWorldChangePopUp::ContinueButton() {
    if (panelObject) panelObject->SetActive(false);
    fadeAnimation.Hide(kFadeDuration, 0.0f, true);
    panelBackScaleAnimation.Hide(kScaleMultiplier, kScaleDuration, 0.0f, true);
    engine::Log::Info("[UIWorldChangePopUp]: continue");
    // First, so that whatever the answer starts may take the gamepad on.
    ReturnGamepadToThePage();
    if (callback.IsSet()) callback.Invoke();
}

}  // namespace Veltrane
