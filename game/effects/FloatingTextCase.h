#pragma once

#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/pools/Pool.h"

namespace Veltrane {

// One style of floating text: its name and the template whose root carries
// the style's behaviour; the controller makes its pool.
class FloatingTextCase {
public:
    FloatingTextCase() = default;
    FloatingTextCase(std::string name, engine::ObjectTemplate* floatingTextPrefab)
        : name(std::move(name)), floatingTextPrefab(floatingTextPrefab) {}

    std::string name;
    engine::Ref<engine::ObjectTemplate> floatingTextPrefab;

    const std::string& Name() const { return name; }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }

    // The pool, named after the template: one copy to start with, growing.
    void Initialise();

private:
    std::shared_ptr<Pool> floatingTextPool;
};

}  // namespace Veltrane
