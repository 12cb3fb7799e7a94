#pragma once

#include "engine/math/Color.h"

namespace engine {
class Transform;
class Sprite;
}  // namespace engine

namespace Veltrane {

// What the row list needs of its page.
class IUpgradePanel {
public:
    virtual ~IUpgradePanel() = default;
    virtual engine::Transform* ContentTransform() const = 0;
    virtual bool ShowAllAfterUpgrade() const = 0;
    virtual void SetShowAllAfterUpgrade(bool value) = 0;
    virtual engine::Color DefaultColor() const = 0;
    virtual engine::Color HighlightedColor() const = 0;
    virtual engine::Sprite* ButtonActiveSprite() const = 0;
    virtual engine::Sprite* ButtonDisableSprite() const = 0;
};

}  // namespace Veltrane
