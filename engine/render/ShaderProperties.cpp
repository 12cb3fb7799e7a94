/*
 * Looks up shader values in a separate map for each value type, so one id can hold a float and a
 * colour side by side, and a getter sees only what its own setter stored. Lookups do not insert,
 * so the Has methods still tell the truth after a read.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

namespace {
template <class Map, class T>
T Read(const Map& map, int id, T fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

float ShaderProperties::GetFloat(int id) const { return Read(floats_, id, 0.0f); }
int ShaderProperties::GetInt(int id) const { return Read(ints_, id, 0); }
Color ShaderProperties::GetColor(int id) const { return Read(colors_, id, Color::clear()); }
Vector4 ShaderProperties::GetVector(int id) const { return Read(vectors_, id, Vector4{}); }
Texture* ShaderProperties::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.get();
}

const std::vector<Vector4>& ShaderProperties::GetVectorArray(int id) const {
    // Static, so the returned reference stays valid after the call when the id is missing.
    static const std::vector<Vector4> kNone;
    auto it = vectorArrays_.find(id);
    return it == vectorArrays_.end() ? kNone : it->second;
}

void ShaderProperties::Clear() {
    floats_.clear();
    ints_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
    vectorArrays_.clear();
}

}  // namespace engine
