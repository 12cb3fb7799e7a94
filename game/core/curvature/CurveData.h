#pragma once

namespace Veltrane {

// How strongly the world bends away from the player, forwards and sideways,
// and how much wider than the camera's view the culling volume reaches so
// that bent geometry is not culled.
struct CurveData {
    float curveForwardOffset = 8.0f;
    float curveForwardPower = 18.0f;
    float curveSideOffset = 0.0f;
    float curveSidePower = 0.0f;
    float fovMultiplier = 1.5f;
    float aspectMultiplier = 1.3f;

    float ForwardOffset() const { return curveForwardOffset; }
    float ForwardPower() const { return curveForwardPower; }
    float SideOffset() const { return curveSideOffset; }
    float SidePower() const { return curveSidePower; }
    float FovMultiplier() const { return fovMultiplier; }
    float AspectMultiplier() const { return aspectMultiplier; }

    friend bool operator==(const CurveData&, const CurveData&) = default;
};

}  // namespace Veltrane
