#pragma once

#include "engine/math/Color.h"

namespace engine {
class Material;
class MaterialPropertyBlock;
class Renderer;
}  // namespace engine

namespace Veltrane {

// Switches and tunes the outline the game's shaders draw round an object:
// for a whole material, or for one renderer through its property block so
// that the shared material stays as it is.
class ShaderHelper {
public:
    static constexpr const char* OUTLINE_KEYWORD = "OUTLINE_ON";
    static constexpr const char* OUTLINE_PASS_NAME = "SRPDefaultUnlit";
    static const int OUTLINE_WIDTH_HASH;
    static const int OUTLINE_COLOR_HASH;

    ShaderHelper() = delete;

    static void SetOutlineState(engine::Material* material, bool state);
    static void SetOutlineWidth(engine::Material* material, float value);
    static void SetOutlineWidth(engine::Renderer* renderer, engine::MaterialPropertyBlock& propertyBlock, float value);
    static void SetOutlineColor(engine::Material* material, engine::Color color);
    static void SetOutlineColor(engine::Renderer* renderer, engine::MaterialPropertyBlock& propertyBlock,
                                engine::Color color);
};

}  // namespace Veltrane
