/*
 * Sets the outline on a material, or its width and color on a single renderer. The material
 * versions write directly to the material they are given; the renderer versions fetch the property
 * block, change one value and hand it back. A null material or renderer is ignored.
 */
#include "game/core/utils/ShaderHelper.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Veltrane {

// Looked up once during static initialization, so the setters pass a number instead of a string.
const int ShaderHelper::OUTLINE_WIDTH_HASH = engine::Shader::PropertyToID("_OutlineWidth");
const int ShaderHelper::OUTLINE_COLOR_HASH = engine::Shader::PropertyToID("_OutlineColor");

void ShaderHelper::SetOutlineState(engine::Material* material, bool state) {
    if (material == nullptr) return;
    if (state)
        material->EnableKeyword(OUTLINE_KEYWORD);
    else
        material->DisableKeyword(OUTLINE_KEYWORD);
    // The pass follows the same state as the keyword, so the two are switched together.
    material->SetShaderPassEnabled(OUTLINE_PASS_NAME, state);
}

void ShaderHelper::SetOutlineWidth(engine::Material* material, float value) {
    if (material != nullptr) material->SetFloat(OUTLINE_WIDTH_HASH, value);
}

void ShaderHelper::SetOutlineWidth(engine::Renderer* renderer, engine::MaterialPropertyBlock& propertyBlock,
                                   float value) {
    if (renderer == nullptr) return;
    // Fetched first so that a color already in the renderer's block goes back along with the new
    // width. The caller's block is just the carrier for the values.
    renderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(OUTLINE_WIDTH_HASH, value);
    renderer->SetPropertyBlock(propertyBlock);
}

void ShaderHelper::SetOutlineColor(engine::Material* material, engine::Color color) {
    if (material != nullptr) material->SetColor(OUTLINE_COLOR_HASH, color);
}

void ShaderHelper::SetOutlineColor(engine::Renderer* renderer, engine::MaterialPropertyBlock& propertyBlock,
                                   engine::Color color) {
    if (renderer == nullptr) return;
    // Same order as for the width, here so that a width set earlier is kept.
    renderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(OUTLINE_COLOR_HASH, color);
    renderer->SetPropertyBlock(propertyBlock);
}

}  // namespace Veltrane
