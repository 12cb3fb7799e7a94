#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Veltrane {

class GroundTileBehavior;

class IGroundOpenable;

// Links an object placed on the map to the ground tile under it: when it
// wakes it registers the object's openable part with the tile, which opens
// and hides it with the tile, or, on no tile, opens it on the next frame.
// Then it removes itself.
class PlacementHelper : public engine::Component {
public:
    // Set on the component (level design).
    engine::Vector3 offset;
    engine::Ref<GroundTileBehavior> tileBehavior;
    bool showWarning = true;
    // The part to open. Unset, it is the object's only openable part; an
    // object with several must name one, or the first is taken and the
    // helper says so.
    engine::Ref<IGroundOpenable> openable;

protected:
    void OnWake() override;

private:
    IGroundOpenable* ChooseOpenable() const;
};

}  // namespace Veltrane
