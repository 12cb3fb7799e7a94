#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Texture;

// Property ids and the global shader values every material sees. Ids are
// handed out in first-use order and stay the same for the process; the
// global values belong to the running engine and start empty with each one.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name an id was made from; empty for an unknown id.
    static std::string PropertyName(int id);

    static void SetGlobalFloat(int id, float value) { Globals().SetFloat(id, value); }
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalInt(int id, int value) { Globals().SetInt(id, value); }
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
    static void SetGlobalVectorArray(int id, std::vector<Vector4> values) {
        Globals().SetVectorArray(id, std::move(values));
    }
    static void SetGlobalVectorArray(std::string_view name, std::vector<Vector4> values) {
        SetGlobalVectorArray(PropertyToID(name), std::move(values));
    }
    static void SetGlobalColor(int id, Color value) { Globals().SetColor(id, value); }
    static void SetGlobalColor(std::string_view name, Color value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalVector(int id, Vector4 value) { Globals().SetVector(id, value); }
    static void SetGlobalVector(std::string_view name, Vector4 value) { SetGlobalVector(PropertyToID(name), value); }
    static void SetGlobalTexture(int id, Texture* value) { Globals().SetTexture(id, value); }
    static void SetGlobalTexture(std::string_view name, Texture* value) { SetGlobalTexture(PropertyToID(name), value); }
    static float GetGlobalFloat(int id) { return Globals().GetFloat(id); }
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static int GetGlobalInt(int id) { return Globals().GetInt(id); }
    static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
    static const std::vector<Vector4>& GetGlobalVectorArray(int id) { return Globals().GetVectorArray(id); }
    static const std::vector<Vector4>& GetGlobalVectorArray(std::string_view name) {
        return GetGlobalVectorArray(PropertyToID(name));
    }
    static Color GetGlobalColor(int id) { return Globals().GetColor(id); }
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id) { return Globals().GetVector(id); }
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static Texture* GetGlobalTexture(int id) { return Globals().GetTexture(id); }

    static ShaderProperties& Globals();
    // Clears the values kept while no engine runs; property ids stay, as
    // statics elsewhere hold them.
    static void ResetDetachedGlobals();
};

}  // namespace engine
