#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// The global shader values, kept by the engine so that each engine starts clean.
class ShaderGlobals : public EngineSystem {
public:
    ShaderProperties values;
};

}  // namespace engine
