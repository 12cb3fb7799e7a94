#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace engine {
class GameObject;
}

namespace Veltrane {

// A start-up module: a data asset that knows how to bring one service up.
class InitModule : public engine::Asset {
public:
    using engine::Asset::Asset;

    virtual std::string ModuleName() const = 0;
    // `holderObject` is the initialiser's scene object, kept for the process.
    virtual void CreateComponent(engine::GameObject& holderObject) = 0;
};

}  // namespace Veltrane
