/*
 * Slides a button sideways between its recorded x and an x beside the screen, keeping its current
 * y. Init has to run while the button stands at its resting place, because both slides use the x
 * recorded there.
 */
#include "game/pages/UIMainMenuButton.h"

#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

void UIMainMenuButton::Init() {
    if (rect) savedRectPosX = rect->anchoredPosition().x;
}

void UIMainMenuButton::Show() {
    if (!rect) return;
    // Ends a slide still under way, so that two tweens never drive the same position.
    TweenExtensions::KillActive(showHideCase);
    const float y = rect->anchoredPosition().y;
    // The slide starts from its far end wherever the button was: with a saved x of 40 and the
    // default offset it runs from -1500 to 40.
    rect->setAnchoredPosition({rectXPosBehindOfTheScreen, y});
    showHideCase =
        RectTransformTweenCases::DOAnchoredPosition(rect.get(), engine::Vector2(savedRectPosX, y), showHideDuration)
            ->SetCurveEasing(showStoreAdButtonsCurve);
}

void UIMainMenuButton::Hide() {
    if (!rect) return;
    TweenExtensions::KillActive(showHideCase);
    const float y = rect->anchoredPosition().y;
    rect->setAnchoredPosition({savedRectPosX, y});
    showHideCase = RectTransformTweenCases::DOAnchoredPosition(
                       rect.get(), engine::Vector2(rectXPosBehindOfTheScreen, y), showHideDuration)
                       ->SetCurveEasing(hideStoreAdButtonsCurve);
}

}  // namespace Veltrane
