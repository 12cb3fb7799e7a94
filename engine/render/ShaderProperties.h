#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

// Named shader values by property id (Shader::PropertyToID): what materials,
// property blocks and the global shader state hold. Reading a value that was
// never set gives the type's zero (black for colours, no texture).
class ShaderProperties {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetInt(int id, int value) { ints_[id] = value; }
    void SetColor(int id, Color value) { colors_[id] = value; }
    void SetVector(int id, Vector4 value) { vectors_[id] = value; }
    void SetTexture(int id, Texture* value) { textures_[id] = Ref<Texture>(value); }
    // An array replaces the whole of the one set before, whatever its length.
    void SetVectorArray(int id, std::vector<Vector4> values) { vectorArrays_[id] = std::move(values); }
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    Texture* GetTexture(int id) const;
    // Empty when never set.
    const std::vector<Vector4>& GetVectorArray(int id) const;
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    bool HasInt(int id) const { return ints_.count(id) != 0; }
    bool HasColor(int id) const { return colors_.count(id) != 0; }
    bool HasVector(int id) const { return vectors_.count(id) != 0; }
    bool HasTexture(int id) const { return textures_.count(id) != 0; }
    bool HasVectorArray(int id) const { return vectorArrays_.count(id) != 0; }
    bool Has(int id) const {
        return HasFloat(id) || HasInt(id) || HasColor(id) || HasVector(id) || HasTexture(id) || HasVectorArray(id);
    }
    bool empty() const {
        return floats_.empty() && ints_.empty() && colors_.empty() && vectors_.empty() && textures_.empty() &&
            vectorArrays_.empty();
    }
    void Clear();

private:
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, Ref<Texture>> textures_;
    std::unordered_map<int, std::vector<Vector4>> vectorArrays_;
};

}  // namespace engine
