#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The one copy of a service that lives across scene loads. Scenes that each
// carry the service wake a copy every time they load: the first copy becomes
// the instance and is kept across loads, and every later one destroys its own
// object and starts nothing.
class PersistentInstance {
public:
    // Returns false for a later copy, which the caller must leave at once.
    template <class T>
    static bool Claim(engine::Ref<T>& instance, T& self) {
        if (instance && instance.get() != &self) {
            engine::Object::Destroy(self.gameObject());
            return false;
        }
        instance = &self;
        engine::Engine::Current().KeepAcrossLoads(self.gameObject());
        return true;
    }
};

}  // namespace Veltrane
