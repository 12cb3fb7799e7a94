#pragma once

#include "engine/math/Vector3.h"

namespace Veltrane {

// A pointer standing over a guidance target. For now it keeps where it stands
// and whether it is shown; its pooled object and its scale pop join it later.
class PositionPointerCase {
public:
    explicit PositionPointerCase(engine::Vector3 position) : position(position) {}

    engine::Vector3 Position() const { return position; }
    void SetPosition(engine::Vector3 value) { position = value; }
    bool IsShown() const { return isShown && !isDisabled; }
    bool IsDisabled() const { return isDisabled; }

    void Show() { isShown = true; }
    void Disable() { isDisabled = true; }

private:
    engine::Vector3 position;
    bool isShown = false;
    bool isDisabled = false;
};

}  // namespace Veltrane
