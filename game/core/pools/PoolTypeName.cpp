/*
 * Turns a mangled type name into its last readable segment, so Veltrane::Image becomes Image; if
 * demangling fails, the raw name is used.
 */
#include "game/core/pools/PoolTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Veltrane {

std::string PoolTypeName::Demangle(const char* mangled) {
    int status = 0;
    // The ABI call allocates its result with malloc, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Veltrane
