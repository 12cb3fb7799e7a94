#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "game/control/InputType.h"

namespace Veltrane {

// One entry of the pause page. A pointer click runs it; with a gamepad the
// selected entry shows its outline and A runs it.
class PauseItem : public engine::Component, public engine::IPointerClickHandler {
public:
    // Set on the entry (scene data).
    engine::Ref<engine::Image> outlineImage;

    bool IsSelected() const { return isSelected; }

    void Select();
    void Deselect();
    virtual void Click() = 0;
    void OnControlChanged(InputType type);

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowOutline(bool shown);

    bool isSelected = false;
    engine::Subscription inputChanged;
};

}  // namespace Veltrane
