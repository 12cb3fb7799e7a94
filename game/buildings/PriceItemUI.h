#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/resources/Resource.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Veltrane {

// A price label: the amount followed by the kind's sprite in the text.
class PriceItemUI : public engine::Component {
public:
    static constexpr const char* kPriceFormat = "<sprite name={1}>{0}";

    // Set on the component; the icon is left as set there.
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Text> priceText;

    void SetData(const Resource& price);
};

}  // namespace Veltrane
