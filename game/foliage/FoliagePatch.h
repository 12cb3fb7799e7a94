#pragma once

#include "engine/core/Component.h"

namespace Veltrane {

// A patch of grass or reeds as its vegetation shader sees it: each frame it
// reads the foliage agents the controller published and bends away from the
// nearest within reach, the more the closer (0 upright, 1 flat at the
// centre). Nothing is drawn here, so the patch logs when it starts to bend
// and when it stands up again.
class FoliagePatch : public engine::Component {
public:
    // How far from the patch's centre, across the ground, an agent bends it.
    float bendRadius = 1.5f;

    float Bend() const { return bend; }

protected:
    void OnLateFrame() override;

private:
    float ReadBend() const;

    float bend = 0.0f;
};

}  // namespace Veltrane
