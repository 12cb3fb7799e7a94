#pragma once

namespace Veltrane {

// The curved world's switches for the editor's menus. A running game keeps
// the curvature its scenes ask for, so it never reports it switched off.
class CurvatureActionsMenu {
public:
    CurvatureActionsMenu() = delete;

    static constexpr bool IsCurvatureDisabled() { return false; }
};

}  // namespace Veltrane
