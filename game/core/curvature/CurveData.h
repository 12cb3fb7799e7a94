#pragma once

namespace Veltrane {

// How strongly the world bends away from the player, forwards and sideways.
struct CurveData {
    float curveForwardOffset = 8.0f;
    float curveForwardPower = 18.0f;
    float curveSideOffset = 0.0f;
    float curveSidePower = 0.0f;

    float ForwardOffset() const { return curveForwardOffset; }
    float ForwardPower() const { return curveForwardPower; }
    float SideOffset() const { return curveSideOffset; }
    float SidePower() const { return curveSidePower; }

    friend bool operator==(const CurveData&, const CurveData&) = default;
};

}  // namespace Veltrane
