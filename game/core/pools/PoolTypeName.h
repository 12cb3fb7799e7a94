#pragma once

#include <string>
#include <typeinfo>

namespace Veltrane {

// The unqualified name of a type ("Image"), as the pools' log lines show it.
class PoolTypeName {
public:
    template <class T>
    static std::string Of() {
        return Demangle(typeid(T).name());
    }
    static std::string Demangle(const char* mangled);
};

}  // namespace Veltrane
