/*
 * Builds the message for a dead reference, with a readable type name where the ABI can supply one.
 */
#include "engine/core/DeadReferenceError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {

void DeadReferenceError::Throw(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the raw type name if demangling fails.
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    throw DeadReferenceError("[Ref]: a reference to a destroyed or missing " + name + " was used");
}

}  // namespace engine
