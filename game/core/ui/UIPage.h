#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Veltrane {

// One screen of the game, a child of the main canvas with its own canvas and
// raycaster. The page plays its own show and hide animations and reports
// their end to UIController::OnPageOpened / OnPageClosed.
class UIPage : public engine::Component {
public:
    bool IsPageDisplayed() const { return isPageDisplayed; }
    engine::Canvas* Canvas() const { return canvas.get(); }
    engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.get(); }

    // One-time set-up, after every page is registered.
    virtual void Initialise() = 0;
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    // Hidden at once, without an animation.
    virtual void Unload();

    void EnableCanvas();
    void DisableCanvas();

    // Takes the canvas and raycaster of the page's own object.
    void CacheComponents();

protected:
    bool isPageDisplayed = false;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

private:
    void SetCanvasState(bool displayed);
};

}  // namespace Veltrane
