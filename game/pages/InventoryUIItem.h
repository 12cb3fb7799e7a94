#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

class Currency;

// One row of the inventory page: a carried resource, a slider choosing how
// much of it to sell, and what that brings in coins.
class InventoryUIItem : public engine::Component {
public:
    static constexpr float kHoldDelay = 0.3f;
    static constexpr int kShoulderStep = 10;

    // Set on the row template (scene data).
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Text> currencyCount;
    engine::Ref<engine::Text> moneyCount;
    engine::Ref<engine::Button> sellButton;
    engine::Ref<engine::Slider> countSlider;
    engine::Ref<engine::GameObject> outline;

    // None before Init.
    std::optional<Veltrane::CurrencyType> CurrencyType() const { return currencyType; }
    Veltrane::Currency* Currency() const;
    std::int32_t CurrencyCount() const { return currencyCount_; }
    std::int32_t MoneyCount() const { return moneyCount_; }
    bool IsSelected() const { return isSelected; }
    engine::RectTransform* Rect() const;

    void Init(Veltrane::Currency& currency);
    void OnSliderValueChanged(float value);
    void OnSelect();
    void OnDeselect();
    void OnSellButtonClicked();

    // The count the slider value picks out of `amount`: halves go to the
    // even number.
    static std::int32_t CountFor(float value, std::int32_t amount);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void SetCount(std::int32_t count);
    void Redraw();
    void HandleGamepad();
    void Step(float perPress, float perSecond, bool pressed, float pressedAt);

    std::optional<Veltrane::CurrencyType> currencyType;
    std::int32_t currencyCount_ = 0;
    std::int32_t moneyCount_ = 0;
    bool isSelected = false;
};

}  // namespace Veltrane
