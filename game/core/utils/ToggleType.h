#pragma once

#include <utility>

namespace Veltrane {

// A value that, when switched on, overrides whatever it is handed.
template <class T>
class ToggleType {
public:
    bool enabled = false;
    T newValue{};

    ToggleType() = default;
    ToggleType(bool enabled_, T newValue_) : enabled(enabled_), newValue(std::move(newValue_)) {}

    T Handle(T value) const { return enabled ? newValue : value; }
};

}  // namespace Veltrane
