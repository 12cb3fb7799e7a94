#pragma once

#include "engine/core/Component.h"

namespace engine {

// Size wishes of an element inside a layout; -1 means "no wish".
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

}  // namespace engine
