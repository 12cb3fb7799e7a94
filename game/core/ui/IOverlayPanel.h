#pragma once

#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// A full-screen cover that Overlay shows and hides, in unscaled time.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;
    virtual void Initialise() = 0;
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    // Switches the panel's canvas on or off.
    virtual void SetState(bool state) = 0;
    // Switches the optional loading indicator on or off.
    virtual void SetLoadingState(bool state) = 0;
};

}  // namespace Veltrane
