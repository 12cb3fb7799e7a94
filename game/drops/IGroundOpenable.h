#pragma once

namespace Veltrane {

// An object that appears when the ground under it opens and goes when the
// ground is hidden.
class IGroundOpenable {
public:
    virtual ~IGroundOpenable() = default;

    virtual void OnGroundOpen(bool immediately) = 0;
    virtual void OnGroundHidden(bool immediately) = 0;
};

}  // namespace Veltrane
