#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

class Currency;

// A counter of one currency on its own, outside the strip.
class CurrencyUIPanelSimple : public engine::Component {
public:
    // Set on the panel (scene data).
    Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Coins;
    bool initialiseOnStart = true;
    bool updateOnChange = true;
    bool useFormattedAmount = true;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> addButton;

    engine::Button* AddButton() const { return addButton.get(); }
    engine::RectTransform* RectTransform() const { return rectTransformRef.get(); }
    bool IsInitialised() const { return isInitialised; }

    // Once; a second call does nothing.
    void Initialise();
    void Redraw();
    void SetAmount(std::int32_t amount, bool format);
    void Activate();
    void Disable();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Veltrane::Currency* currency = nullptr;
    engine::Ref<engine::RectTransform> rectTransformRef;
    bool isInitialised = false;
};

}  // namespace Veltrane
