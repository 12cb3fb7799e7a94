/*
 * Checks render state by writing it at one level and reading it at another: settings per scene,
 * colours on a shared material and on a renderer's own copy, overrides in a property block, and
 * shader globals as the fallback. The camera test sends points to the screen and back, and the
 * particle test steps time to tell emitting apart from still having live particles. Both rely on
 * set-up order, such as the screen size before the projection and the lifetimes before the first
 * time step.
 */
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "tests/fixtures/EngineTest.h"

using namespace engine;

class RenderStateTest : public testing_support::EngineTest {};

TEST_F(RenderStateTest, RenderSettingsArePerScene) {
    Scene* first = engine->activeScene();
    ASSERT_NE(first, nullptr);
    // Creating a scene does not make it active, so the writes through Active() below still land in
    // the first scene.
    Scene* second = engine->CreateScene("Cave");
    RenderSettings::Active().fog = true;
    RenderSettings::Active().fogMode = RenderSettings::FogMode::Linear;
    RenderSettings::Active().UpdateEnvironment();
    EXPECT_FALSE(RenderSettings::Of(*second).fog);
    engine->SetActiveScene(second);
    EXPECT_FALSE(RenderSettings::Active().fog);
    // The update counter belongs to the scene too: the update ran while the first scene was
    // active, so the second still has 0.
    EXPECT_EQ(RenderSettings::Active().environmentUpdates(), 0);
    engine->SetActiveScene(first);
    EXPECT_TRUE(RenderSettings::Active().fog);
    EXPECT_EQ(RenderSettings::Active().fogMode, RenderSettings::FogMode::Linear);
}

TEST_F(RenderStateTest, MaterialsInstancesBlocksAndGlobals) {
    const int emission = Shader::PropertyToID("_EmissionColor");
    EXPECT_EQ(emission, Shader::PropertyToID("_EmissionColor"));
    EXPECT_NE(emission, Shader::PropertyToID("_Color"));

    Material shared("Body");
    shared.SetColor(emission, Color::black());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->setSharedMaterial(&shared);
    b->setSharedMaterial(&shared);
    // material() gives this renderer a copy of its own, so red lands there while b, still on the
    // shared one, keeps black.
    a->material()->SetColor(emission, Color::red());
    EXPECT_EQ(a->material(), a->material()) << "one copy per renderer";
    EXPECT_EQ(b->sharedMaterial()->GetColor(emission), Color::black());
    EXPECT_EQ(a->material()->GetColor("_EmissionColor"), Color::red());

    MaterialPropertyBlock block;
    a->GetPropertyBlock(block);
    block.SetFloat("_Flash", 0.5f);
    a->SetPropertyBlock(block);
    // A second, empty block makes the check read what the renderer stored rather than the local
    // block just edited.
    MaterialPropertyBlock readBack;
    a->GetPropertyBlock(readBack);
    EXPECT_FLOAT_EQ(readBack.GetFloat("_Flash"), 0.5f);
    EXPECT_FALSE(b->HasPropertyBlock());

    shared.EnableKeyword("_EMISSION");
    shared.SetShaderPassEnabled("ShadowCaster", false);
    EXPECT_TRUE(shared.IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(shared.GetShaderPassEnabled("ShadowCaster"));
    // A pass that was not switched off by name counts as enabled.
    EXPECT_TRUE(shared.GetShaderPassEnabled("Forward"));

    Shader::SetGlobalFloat("_WeatherWindMultiplier", 0.25f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_WeatherWindMultiplier")), 0.25f);
    EXPECT_FLOAT_EQ(shared.GetFloat("_WeatherWindMultiplier"), 0.25f) << "unset values read the global";

    a->transform()->setPosition({10, 0, 0});
    a->transform()->setLocalScale({2, 2, 2});
    // The renderer measures 1 across when unscaled, so a scale of 2 gives a size of 2.
    EXPECT_FLOAT_EQ(a->bounds().size().x, 2.0f);
    EXPECT_FLOAT_EQ(a->bounds().center.x, 10.0f);

    CustomRenderTexture clouds("Clouds", 4, 4);
    Material cookieMaterial("CookieClouds");
    clouds.setMaterial(&cookieMaterial);
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->setCookie(&clouds);
    auto* custom = dynamic_cast<CustomRenderTexture*>(sun->cookie());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->material(), &cookieMaterial);
}

TEST_F(RenderStateTest, MainCameraProjectsBothWays) {
    Screen::SetResolution(800, 400);
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    // A camera alone is not enough: without the MainCamera tag main() stays null.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* o = GameObject::Create("Main Camera");
    o->setTag("MainCamera");
    auto* camera = o->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);

    // From 10 up and 10 back, a 45 degree pitch looks straight at the origin, at a distance of
    // sqrt(10 * 10 + 10 * 10) = sqrt(200).
    o->transform()->setPosition({0, 10, -10});
    o->transform()->setEulerAngles({45, 0, 0});
    const Vector3 targets[] = {{0, 0, 0}, {3, 1, 2}, {-4, 2, 5}};
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        for (const Vector3& target : targets) {
            // The z of the screen point carries the depth, without which the way back could not
            // tell points on the same ray apart.
            Vector3 screen = camera->WorldToScreenPoint(target);
            Vector3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, target.x, 1e-3f);
            EXPECT_NEAR(back.y, target.y, 1e-3f);
            EXPECT_NEAR(back.z, target.z, 1e-3f);
        }
    }
    camera->orthographic = false;
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 200.0f, 1e-3f);
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);
    o->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderStateTest, ParticlesLiveOnAfterEmissionStops) {
    GameObject* o = GameObject::Create("Dust");
    auto* dust = o->AddComponent<ParticleSystem>();
    auto* sparks = GameObject::Create("Sparks", o->transform())->AddComponent<ParticleSystem>();
    dust->main.startLifetime = 1.0f;
    sparks->main.startLifetime = 2.0f;
    EXPECT_TRUE(dust->isPlaying()) << "plays on wake";
    // Stop() ends emission here and in the child, while particles already out live on. A child
    // that kept emitting would still be alive at the last IsAlive() check.
    dust->Stop();
    EXPECT_FALSE(dust->isEmitting());
    EXPECT_TRUE(dust->IsAlive());
    // 1.5 s is past the parent's lifetime of 1 s but short of the child's 2 s, which separates
    // IsAlive(false), own particles, from IsAlive(), children included.
    StepSeconds(1.5f);
    EXPECT_FALSE(dust->IsAlive(false));
    EXPECT_TRUE(dust->IsAlive()) << "the child's particles live longer";
    StepSeconds(1.0f);
    EXPECT_FALSE(dust->IsAlive());

    dust->main.loop = false;
    dust->main.duration = 0.5f;
    dust->Play(false);
    // Emission ends at 0.5 s, but a particle born just before that lives until about 1.5 s, so at
    // 1 s the system has stopped emitting and still counts as playing. Clear() then removes those
    // particles and ends it.
    StepSeconds(1.0f);
    EXPECT_FALSE(dust->isEmitting());
    EXPECT_TRUE(dust->isPlaying());
    dust->Clear(false);
    EXPECT_FALSE(dust->isPlaying());
}
