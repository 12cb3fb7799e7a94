/*
 * Keeps a page's displayed flag and its canvas in step by sending each change through
 * SetCanvasState.
 */
#include "game/core/ui/UIPage.h"

namespace Veltrane {

void UIPage::Unload() { DisableCanvas(); }

void UIPage::EnableCanvas() { SetCanvasState(true); }

void UIPage::DisableCanvas() { SetCanvasState(false); }

void UIPage::SetCanvasState(bool displayed) {
    // Follows the request even when there is no canvas.
    isPageDisplayed = displayed;
    if (canvas) canvas->setEnabled(displayed);
}

void UIPage::CacheComponents() {
    canvas = GetComponent<engine::Canvas>();
    graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
}

}  // namespace Veltrane
