#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture that a material draws into (a light's moving cloud cookie, say).
class CustomRenderTexture : public Texture {
public:
    using Texture::Texture;

    Material* material() const { return material_.get(); }
    void setMaterial(Material* material) { material_ = material; }

private:
    Ref<Material> material_;
};

}  // namespace engine
