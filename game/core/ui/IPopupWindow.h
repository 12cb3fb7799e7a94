#pragma once

namespace Veltrane {

// A pop-up window whose opening and closing the controller announces.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    virtual bool IsOpened() const = 0;
};

}  // namespace Veltrane
