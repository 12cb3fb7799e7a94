#pragma once

#include <stdexcept>
#include <typeinfo>

namespace engine {

// Thrown when a `Ref` to a destroyed (or never set) object is dereferenced.
// Inside a callback the engine catches it, logs it and goes on with the
// frame, as it does any failure; the alternative was reading through null.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
    [[noreturn]] static void Throw(const std::type_info& type);
};

}  // namespace engine
