#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

// A data asset: an object that lives outside scenes (settings, databases,
// templates). Content owns assets for the life of the program.
class Asset : public Object {
public:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}
};

}  // namespace engine
