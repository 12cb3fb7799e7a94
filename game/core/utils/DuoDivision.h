#pragma once

#include <stdexcept>

namespace Veltrane {

// The one failure of the pairs: division by a zero end fails before anything
// is computed, so no infinity or integer trap can come out of an operator.
[[noreturn]] inline void ThrowDivideByZero() { throw std::domain_error("Attempted to divide by zero."); }

}  // namespace Veltrane
