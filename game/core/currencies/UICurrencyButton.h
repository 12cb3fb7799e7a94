/*
 * Keeps the button's scene settings beside the state it gathers at run time. Until Init runs there
 * is no currency and no click handler, so presses pay nothing and UpdateVisuals draws the disabled
 * look. Two flags keep the click handler and the change subscription from being added twice.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class Currency;

// A price button: it pays its price in one currency when pressed, and looks
// disabled while the player cannot afford it.
class UICurrencyButton : public engine::Component {
public:
    // Chooses what UpdateVisuals swaps on buttonImage; the alpha and the interactable state change
    // in both modes.
    enum class DisableMode { Sprite = 0, Color = 1 };
    static constexpr float kDisabledOpacity = 0.6f;

    // Set on the button (scene data).
    Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Coins;
    DisableMode disableMode = DisableMode::Sprite;
    engine::Ref<engine::Sprite> activeButtonSprite;
    engine::Ref<engine::Sprite> disabledButtonSprite;
    engine::Color activeButtonColor = engine::Color::white();
    engine::Color disabledButtonColor = engine::Color::white();
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::CanvasGroup> textAndIconCanvasGroup;

    // Invoked after the price has been subtracted; it may stay unset.
    SimpleCallback Purchased;

    void Init(std::int32_t price, Veltrane::CurrencyType type);
    // Keeps the currency from the scene or from the last Init.
    void Init(std::int32_t price) { Init(price, currencyType); }
    void UpdateVisuals();
    std::int32_t CurrentPrice() const { return currentPrice; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void Subscribe();
    void Unsubscribe();

    std::int32_t currentPrice = 0;
    // Not owned; null until Init finds it.
    Veltrane::Currency* currency = nullptr;
    bool isSubscribed = false;
    // Stays true through disable and enable, which drop only the change subscription.
    bool clickBound = false;
};

}  // namespace Veltrane
