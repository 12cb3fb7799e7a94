#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/pages/PauseItem.h"

namespace Veltrane {

// A pause entry that switches a setting on and off and shows which.
class PauseToggleItem : public PauseItem {
public:
    // Set on the entry (scene data).
    engine::Ref<engine::Image> imageRef;
    engine::Ref<engine::Sprite> activeSprite;
    engine::Ref<engine::Sprite> disableSprite;

    bool IsActive() const { return isActive; }
    void Click() override;

protected:
    // Reads the setting before the entry's first frame.
    void OnWake() override;
    virtual bool ReadSetting() const = 0;
    virtual void ApplySetting(bool active) = 0;

private:
    void Redraw();

    bool isActive = false;
};

}  // namespace Veltrane
