#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Veltrane {

// A floating text over the world: the root component of a text style's
// template. Styles derive from it and animate the text once it is shown.
class FloatingTextBaseBehaviour : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::Text> textRef;

    // Shows the text in the colour; styles start their animation here.
    virtual void Activate(const std::string& text, engine::Color color);

    const std::string& Text() const;
};

}  // namespace Veltrane
