/*
 * Spreads a simulated press over time: the button is selected at once, gets its pointer-down on
 * the next frame and its click after kClickDelay. A caller therefore gets control back before the
 * button's handlers have run.
 */
#include "game/pages/UIExtensions.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerDownHandler.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

void UIExtensions::ClickButton(engine::Button* button) {
    if (button == nullptr) return;
    if (engine::EventSystem* events = engine::EventSystem::current())
        events->SetSelectedGameObject(button->gameObject());
    // The button can be destroyed before either callback runs, so both hold a Ref and test it
    // again.
    engine::Ref<engine::Button> target = button;
    Tween::NextFrame([target] {
        if (!target) return;
        engine::PointerEventData press;
        press.pressed = true;
        engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(
            target->gameObject(), [&](engine::IPointerDownHandler& handler) { handler.OnPointerDown(press); });
        Tween::DelayedCall(kClickDelay, [target] {
            if (target) target->Click();
            // Cleared even if the button has gone in the meantime.
            if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
        });
    });
}

}  // namespace Veltrane
