#pragma once

#include "engine/core/Component.h"

namespace engine {

// Changes how surfaces take the geometry of its object and everything under
// it (the nearest modifier up the hierarchy wins): another area, or none.
class NavMeshModifier : public Component {
public:
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;

    // Convenience for the common case.
    void SetArea(int newArea) {
        overrideArea = true;
        area = newArea;
    }
};

}  // namespace engine
