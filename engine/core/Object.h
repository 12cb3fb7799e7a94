#pragma once

#include <string>
#include <string_view>

#include "engine/core/ObjectHandle.h"

namespace engine {

// Base of everything the engine tracks by handle: scene objects, their
// components and data assets. Not copyable; identity is the handle.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    ObjectHandle handle() const { return handle_; }

    // True from the moment destruction was asked for until the object is gone.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Deferred: the object stays readable until the end of the current frame.
    // Asking twice, or for an empty pointer, is harmless.
    static void Destroy(Object* object);
    // Destroys now, with the usual disable and destroy callbacks.
    static void DestroyImmediate(Object* object);

    // The type's readable name, for log lines.
    std::string TypeName() const;

protected:
    friend class Engine;
    virtual void RequestDestroy();
    virtual void DestroyNow();
    bool destroyRequested_ = false;

private:
    std::string name_;
    ObjectHandle handle_;
};

}  // namespace engine
