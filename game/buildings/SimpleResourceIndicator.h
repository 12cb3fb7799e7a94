#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/resources/Resource.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Veltrane {

// One pooled entry of a horizontal storage canvas: a kind's icon and amount.
class SimpleResourceIndicator : public engine::Component {
public:
    // Set on the component.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> amountText;

    const Veltrane::Resource& Resource() const { return resource; }

    void SetData(const Veltrane::Resource& shown);
    // Sits in the container as laid out there.
    void Assign(engine::Transform* parent);
    // Empty and back with the pooled objects.
    void Clear();

private:
    Veltrane::Resource resource;
};

}  // namespace Veltrane
