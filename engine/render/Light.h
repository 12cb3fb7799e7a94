#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// A light's settings. Its cookie may be a custom render texture whose
// material draws the shadows of moving clouds.
class Light : public Component {
public:
    enum class Type { Spot, Directional, Point };
    enum class Shadows { None, Hard, Soft };

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    Shadows shadows = Shadows::None;
    float shadowStrength = 1.0f;

    Texture* cookie() const { return cookie_.get(); }
    void setCookie(Texture* texture) { cookie_ = texture; }

private:
    Ref<Texture> cookie_;
};

}  // namespace engine
