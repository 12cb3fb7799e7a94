/*
 * Ties an object's lifetime to its registry entry: construction registers it for a handle, and
 * destruction gives the handle up. Destroy and DestroyImmediate go through virtual methods, so
 * derived types choose how they are removed.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/ObjectRegistry.h"

namespace engine {

Object::Object() : handle_(ObjectRegistry::Register(this)) {}
Object::Object(std::string name) : name_(std::move(name)), handle_(ObjectRegistry::Register(this)) {}
// Runs after the derived destructors, so the handle still resolves while they execute.
Object::~Object() { ObjectRegistry::Unregister(handle_); }

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyRequested_) return;
    object->RequestDestroy();
}

// Ignores destroyRequested_, so an object already waiting for deferred destruction can still be
// removed now.
void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    object->DestroyNow();
}

// Assets and other free objects have no frame to wait for: they go at once.
void Object::RequestDestroy() {
    destroyRequested_ = true;
    DestroyNow();
}

void Object::DestroyNow() { delete this; }

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
