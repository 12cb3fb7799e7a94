#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// Shader values by property, keywords and pass switches. A value that was
// never set reads as the global shader value of that id (what a shader that
// declares no such property would see), then as zero.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string name, std::string shaderName = "Standard")
        : Asset(std::move(name)), shaderName_(std::move(shaderName)) {}
    // A copy of another material's values, named after it with " (Instance)".
    static std::unique_ptr<Material> Instantiate(const Material& source);

    const std::string& shaderName() const { return shaderName_; }

    void SetFloat(int id, float v) { values_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetColor(int id, Color v) { values_.SetColor(id, v); }
    void SetColor(std::string_view name, Color v) { SetColor(Shader::PropertyToID(name), v); }
    void SetVector(int id, Vector4 v) { values_.SetVector(id, v); }
    void SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
    void SetTexture(int id, Texture* v) { values_.SetTexture(id, v); }
    void SetTexture(std::string_view name, Texture* v) { SetTexture(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return values_.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void setColor(Color c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(Texture* t) { SetTexture("_MainTex", t); }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) != 0; }
    // Passes are on unless switched off.
    void SetShaderPassEnabled(std::string_view pass, bool enabled);
    bool GetShaderPassEnabled(std::string_view pass) const { return disabledPasses_.count(std::string(pass)) == 0; }

private:
    std::string shaderName_ = "Standard";
    ShaderProperties values_;
    std::set<std::string> keywords_;
    std::set<std::string> disabledPasses_;
};

}  // namespace engine
