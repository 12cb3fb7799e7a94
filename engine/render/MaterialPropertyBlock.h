/*
 * Holds a set of shader values that Renderer stores by assignment, so editing a block after
 * SetPropertyBlock has no effect on the renderer until it is set again. Names are turned into ids
 * by Shader::PropertyToID, the same ids that Material uses.
 */
#pragma once

#include <string_view>

#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// Per-renderer overrides of material values, copied in and out of a renderer.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float v) { values_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetColor(int id, Color v) { values_.SetColor(id, v); }
    void SetColor(std::string_view name, Color v) { SetColor(Shader::PropertyToID(name), v); }
    void SetVector(int id, Vector4 v) { values_.SetVector(id, v); }
    void SetTexture(int id, Texture* v) { values_.SetTexture(id, v); }
    // Unlike Material's getters, these do not fall back to the global shader values; HasProperty
    // tells whether the block itself holds one.
    float GetFloat(int id) const { return values_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return values_.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const { return values_.GetVector(id); }
    Texture* GetTexture(int id) const { return values_.GetTexture(id); }
    bool HasProperty(int id) const { return values_.Has(id); }
    // Renderer::HasPropertyBlock relies on this, so setting an empty block counts as having none.
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.Clear(); }

private:
    ShaderProperties values_;
};

}  // namespace engine
