#pragma once

#include <stdexcept>

namespace Veltrane {

// A key was asked for with a record type other than the one it holds.
class SaveTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Veltrane
