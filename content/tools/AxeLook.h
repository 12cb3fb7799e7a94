#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

// The axe's material and the pictures an axe reward zone may put on it. The
// material is one for the whole process; each game scene starts it plain.
struct AxeLook {
    static constexpr int kPictureCount = 3;

    engine::Texture plain{"Axe Plain", 256, 256};
    engine::Material material{"Axe"};
    std::array<engine::Texture, kPictureCount> textures{engine::Texture{"Axe Gold", 256, 256},
                                                        engine::Texture{"Axe Frost", 256, 256},
                                                        engine::Texture{"Axe Ember", 256, 256}};
    // Each sprite points at the texture of the same index, so the textures stay declared, and thus
    // built, before this array.
    std::array<engine::Sprite, kPictureCount> pictures{engine::Sprite{"Axe Gold", {0, 0, 256, 256}, &textures[0]},
                                                       engine::Sprite{"Axe Frost", {0, 0, 256, 256}, &textures[1]},
                                                       engine::Sprite{"Axe Ember", {0, 0, 256, 256}, &textures[2]}};

    AxeLook() { WearPlain(); }

    void WearPlain() { material.setMainTexture(&plain); }

    static AxeLook& Get();
    static void Reset();
};

}  // namespace content
