#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Veltrane {

// One step of a world's chain of missions, on a direct child of the world's
// missions holder. The kinds, stages and rewards join it later.
class Mission : public engine::Component {
public:
    // Set on the component.
    std::string id;

    const std::string& ID() const { return id; }
    virtual void Initialise() {}
};

}  // namespace Veltrane
