/*
 * Checks outline settings written along two routes: straight into a material, or into a property
 * block applied to one renderer. The material route changes what its other users see, while the
 * block route must leave the shared material as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/utils/ShaderHelper.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using Veltrane::ShaderHelper;

class ShaderHelperTest : public testing_support::EngineTest {};

TEST_F(ShaderHelperTest, TheOutlineSwitchMovesTheKeywordAndThePassTogether) {
    engine::Material material{"Outlined"};
    ShaderHelper::SetOutlineState(&material, true);
    EXPECT_TRUE(material.IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_TRUE(material.GetShaderPassEnabled("SRPDefaultUnlit"));
    ShaderHelper::SetOutlineState(&material, false);
    EXPECT_FALSE(material.IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_FALSE(material.GetShaderPassEnabled("SRPDefaultUnlit"));

    ShaderHelper::SetOutlineWidth(&material, 0.04f);
    ShaderHelper::SetOutlineColor(&material, engine::Color::red());
    EXPECT_EQ(material.GetFloat("_OutlineWidth"), 0.04f);
    EXPECT_EQ(material.GetColor("_OutlineColor"), engine::Color::red());
}

TEST_F(ShaderHelperTest, ARenderersOutlineGoesThroughItsPropertyBlockAndLeavesTheSharedMaterial) {
    engine::Material shared{"Shared"};
    // A width unlike the one set through the block, so a write that reached the shared material
    // would show up as 0.05.
    shared.SetFloat("_OutlineWidth", 0.01f);
    auto* renderer = engine::GameObject::Create("Rock")->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(&shared);
    engine::MaterialPropertyBlock block;
    ShaderHelper::SetOutlineWidth(renderer, block, 0.05f);
    ShaderHelper::SetOutlineColor(renderer, block, engine::Color::green());

    // Read back through a fresh block: the one passed in could hold both values even if the
    // renderer had received only the last.
    engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_OutlineWidth"), 0.05f) << "kept when the colour was set";
    EXPECT_EQ(read.GetColor("_OutlineColor"), engine::Color::green());
    EXPECT_EQ(shared.GetFloat("_OutlineWidth"), 0.01f);
    // The same pointer shows that the renderer was not given a material copy of its own.
    EXPECT_EQ(renderer->sharedMaterial(), &shared);
}

}  // namespace
