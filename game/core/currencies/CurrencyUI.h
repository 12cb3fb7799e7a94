#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class Currency;
class TweenCase;

// One panel of the currency strip: the icon and the formatted amount of one
// currency, sized by the length of its text. It fades in and out; a hide
// collapses its height before the object switches off.
class CurrencyUI : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.3f;
    static constexpr float kCollapseDuration = 0.3f;

    // Set on the panel (scene data).
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;

    engine::Text* Text() const { return text.get(); }
    engine::Sprite* Icon() const;
    void SetIcon(engine::Sprite* sprite);
    engine::RectTransform* RectTransform() const { return rectTransform.get(); }
    // None before Initialise.
    Veltrane::Currency* Currency() const;
    bool IsVisible() const;

    void Initialise(Veltrane::Currency& currency);
    void Redraw();
    void SetAmount(std::int32_t amount);
    void Show();
    void ShowImmediately();
    void Hide();
    // Hides the panel `seconds` of game time from now; `onDisable` runs when
    // that delayed hide has run.
    void DisableAfter(float seconds, SimpleCallback onDisable);
    void KillDisable();
    void ResetDisable();
    void Clear();
    bool IsDisablePending() const;

private:
    void ShowText(std::string value);
    void KillFade();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    std::shared_ptr<TweenCase> fadeTweenCase;
    std::shared_ptr<TweenCase> disableTweenCase;
    std::optional<CurrencyType> currencyType;
};

}  // namespace Veltrane
