/*
 * Copies materials and resolves reads of their values. Each getter tests whether the material
 * holds the value, not whether it is zero, so a stored 0 still hides the global one.
 */
#include "engine/render/Material.h"

namespace engine {

std::unique_ptr<Material> Material::Instantiate(const Material& source) {
    // The suffix is added each time, so a copy of a copy ends in " (Instance) (Instance)".
    auto copy = std::make_unique<Material>(source.name() + " (Instance)", source.shaderName_);
    copy->values_ = source.values_;
    copy->keywords_ = source.keywords_;
    copy->disabledPasses_ = source.disabledPasses_;
    return copy;
}

float Material::GetFloat(int id) const {
    return values_.HasFloat(id) ? values_.GetFloat(id) : Shader::GetGlobalFloat(id);
}
Color Material::GetColor(int id) const {
    return values_.HasColor(id) ? values_.GetColor(id) : Shader::GetGlobalColor(id);
}
Vector4 Material::GetVector(int id) const {
    return values_.HasVector(id) ? values_.GetVector(id) : Shader::GetGlobalVector(id);
}
Texture* Material::GetTexture(int id) const {
    return values_.HasTexture(id) ? values_.GetTexture(id) : Shader::GetGlobalTexture(id);
}

// Only switched-off passes are stored, so repeating a call changes nothing.
void Material::SetShaderPassEnabled(std::string_view pass, bool enabled) {
    if (enabled)
        disabledPasses_.erase(std::string(pass));
    else
        disabledPasses_.emplace(pass);
}

}  // namespace engine
