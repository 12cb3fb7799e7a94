#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/DeadReferenceError.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

// A weak reference to an engine object (or to an interface of one). It reads
// as empty once the object is destroyed: `if (ref)` is the "still alive" test.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer) {
        if (pointer_ != nullptr) handle_ = HandleOf(pointer_);
        if (handle_.IsNull()) pointer_ = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return ObjectRegistry::IsAlive(handle_) ? pointer_ : nullptr; }
    // Reaching through a reference to a destroyed object throws
    // `DeadReferenceError` naming the type; test with `if (ref)` first.
    T* operator->() const { return Alive(); }
    T& operator*() const { return *Alive(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectHandle handle() const { return handle_; }
    void reset() { *this = Ref(); }

    // Typed view of the same object, empty when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Two references are equal when they name the same object; any two dead or
    // empty references are equal, as an empty one equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) {
        T* pa = a.get();
        T* pb = b.get();
        return pa == pb;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Alive() const {
        T* pointer = get();
        if (pointer == nullptr) DeadReferenceError::Throw(typeid(T));
        return pointer;
    }
    static ObjectHandle HandleOf(T* pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(pointer)->handle();
        } else {
            const Object* object = dynamic_cast<const Object*>(pointer);
            return object != nullptr ? object->handle() : ObjectHandle{};
        }
    }

    T* pointer_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace engine
