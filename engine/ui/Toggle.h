#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control; its check graphic is enabled while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void setIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowState();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
