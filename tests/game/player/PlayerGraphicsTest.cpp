/*
 * Assembles a player model by hand and checks what PlayerGraphics does to it: dust rate, swimming
 * depth, hit flash, clip swaps, footsteps and the growth of a newly placed model. SetUp wires one
 * model and passes it through Inititalise; the tests then call a method and run frames where the
 * effect takes time. The spawn test makes its own bare model through CharacterGraphicsHolder
 * instead of using the one from SetUp.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/player/CharacterGraphicsHolder.h"
#include "game/player/ICharacterGraphics.h"
#include "game/player/PlayerGraphics.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using Veltrane::PlayerGraphics;

constexpr const char* kEmission = "_EmissionColor";

// A model with its animator, dust, and a body whose material flashes.
class PlayerGraphicsTest : public testing_support::EngineTest {
protected:
    // Inititalise comes last on purpose: it wraps the animator's controller in an override
    // controller, so that controller must already be assigned. The dust rate of 8 is also authored
    // beforehand, since it is the ceiling later rates are scaled from.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        controller.AddState(controller.AddLayer("Base Layer"), "Idle", &idle);
        controller.AddParameter(PlayerGraphics::kMovementMultiplierParameter,
                                engine::AnimatorController::ParameterType::Float);
        engine::GameObject* root = engine::GameObject::Create("Player");
        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        graphics = model->AddComponent<PlayerGraphics>();
        graphics->animator = model->AddComponent<engine::Animator>();
        graphics->animator->setRuntimeAnimatorController(&controller);
        graphics->dust = engine::GameObject::Create("Dust", model->transform())->AddComponent<engine::ParticleSystem>();
        graphics->dust->emission.rateOverDistanceMultiplier = 8.0f;
        // The first curve turns the movement multiplier into a share of the authored dust rate;
        // the second turns submersion into a local height, from 0 on land to -0.6 fully under.
        graphics->dustEmissionCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
        graphics->nearShoreSubmersionCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, -0.6f}});
        auto* body = engine::GameObject::Create("Body", model->transform())->AddComponent<engine::MeshRenderer>();
        body->setSharedMaterial(&skin);
        graphics->bodyRenderer = body;
        graphics->Inititalise(nullptr);
    }

    engine::Color BodyEmission() const { return graphics->bodyRenderer->material()->GetColor(kEmission); }

    // The animator and the renderer are given the addresses of these assets, so they live in the
    // fixture and last until after tear-down.
    engine::AnimationClip idle{"Idle", 1.0f, true};
    engine::AnimatorController controller{"Player Animator"};
    engine::Material skin{"Skin"};
    PlayerGraphics* graphics = nullptr;
};

TEST_F(PlayerGraphicsTest, TheDustThickensWithSpeedUpToItsAuthoredRate) {
    EXPECT_EQ(graphics->MaxDustEmission(), 8.0f);
    // Paired by index. The curve gives 0.5 at half speed, so 0.5 * 8 = 4; at 1.5 it stays at its
    // last key, so the rate stops at 8. Getting 8 again after a rate of 0 also shows that the
    // ceiling is kept apart from the live rate.
    const float multipliers[] = {0.0f, 0.5f, 1.0f, 1.5f};
    const float rates[] = {0.0f, 4.0f, 8.0f, 8.0f};
    for (std::size_t i = 0; i < std::size(multipliers); ++i) {
        graphics->SetMovementMultiplier(multipliers[i]);
        EXPECT_FLOAT_EQ(graphics->Dust()->emission.rateOverDistanceMultiplier, rates[i]) << multipliers[i];
    }
}

TEST_F(PlayerGraphicsTest, TheBodyEasesDownWhileSwimmingAndBackUpOnLand) {
    // Uneven x and z values reveal whether the easing disturbs more than the height.
    graphics->transform()->setLocalPosition({0.2f, 0.0f, -0.1f});
    // This sets a target and leaves the height to the frames that follow: the first one moves it
    // 0.2 * -0.6 = -0.12.
    graphics->SetSubmersionValue(1.0f);
    EXPECT_FLOAT_EQ(graphics->SubmersionTarget(), -0.6f);
    Step();
    EXPECT_NEAR(graphics->transform()->localPosition().y, -0.12f, 1e-5f) << "a fifth of the way at 50 frames a second";
    StepSeconds(1.0f);
    EXPECT_NEAR(graphics->transform()->localPosition().y, -0.6f, 1e-3f);
    EXPECT_FLOAT_EQ(graphics->transform()->localPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(graphics->transform()->localPosition().z, -0.1f);
    graphics->SetSubmersionValue(0.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(graphics->transform()->localPosition().y, 0.0f, 1e-3f);
}

TEST_F(PlayerGraphicsTest, AHitFlashesTheBodyOnlyWhenTheModelAsksForIt) {
    const engine::Color unlit = skin.GetColor(kEmission);
    graphics->FlashOnHit();
    StepSeconds(0.1f);
    EXPECT_EQ(graphics->bodyRenderer->sharedMaterial()->GetColor(kEmission), unlit) << "flashing off: untouched";

    graphics->flashOnHit = true;
    graphics->FlashOnHit();
    // The checks sample one flash at 0.06 s, 0.12 s and 0.32 s: rising, near its peak, then over.
    // The bounds are loose because the exact value depends on which frame the sample falls on.
    StepSeconds(0.06f);
    EXPECT_GT(BodyEmission().r, 0.0f);
    EXPECT_LT(BodyEmission().r, 0.5f);
    StepSeconds(0.06f);
    EXPECT_GT(BodyEmission().r, 0.3f) << "at the flash colour half way through, on the way back";
    StepSeconds(0.2f);
    EXPECT_EQ(BodyEmission(), engine::Color::black());
    EXPECT_EQ(skin.GetColor(kEmission), unlit) << "the flash is the body's own copy";
}

TEST_F(PlayerGraphicsTest, TheModelSwapsClipsInAControllerOfItsOwn) {
    auto* own = dynamic_cast<engine::AnimatorOverrideController*>(graphics->Animator()->runtimeAnimatorController());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->runtimeAnimatorController(), &controller);
    engine::AnimationClip tired{"Tired Idle", 1.0f, true};
    graphics->OverrideAnimation("Idle", &tired);
    EXPECT_EQ(own->GetClip("Idle"), &tired);

    // Wrapping again would put one override controller inside another and lose the clip swapped in
    // above, so the same pointer must come back.
    graphics->Inititalise(nullptr);
    EXPECT_EQ(graphics->Animator()->runtimeAnimatorController(), own) << "a second set-up keeps the one in place";
}

TEST_F(PlayerGraphicsTest, FootstepsLeaveTheGameplayDrawsWhereTheyWere) {
    Veltrane::SaveController::Initialise(false);
    engine::AudioClip stepA{"Step A", 0.25f};
    engine::AudioClip stepB{"Step B", 0.25f};
    Veltrane::AudioClips clips{"Clips"};
    clips.stepSounds = {&stepA, &stepB};
    Veltrane::AudioController::Initialise(&clips, 2);
    graphics->Animator()->SetFloat(PlayerGraphics::kMovementMultiplierParameter, 1.0f);

    // The state is captured after seeding, so equality after five steps means footsteps leave no
    // trace in the shared generator. If they did, sound would change the outcome of seeded
    // gameplay.
    engine::Random::InitState(42);
    const engine::Random::State before = engine::Random::GetState();
    for (int i = 0; i < 5; ++i) graphics->Step();
    EXPECT_EQ(engine::Random::GetState(), before);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[PlayerGraphics]: a footstep at volume 0.7"));
}

// A character that only places models.
class Stand : public engine::Component, public Veltrane::ICharacterGraphics<PlayerGraphics> {
public:
    engine::Transform* Transform() const override { return transform(); }
    void OnGraphicsUpdated(PlayerGraphics*) override {}
    void OnGraphicsUnloaded(PlayerGraphics*) override {}
};

TEST_F(PlayerGraphicsTest, ASpawnedModelGrowsIntoPlace) {
    // This model has no animator, dust or body assigned, so the holder and the spawn animation
    // have to cope with a bare PlayerGraphics.
    engine::ObjectTemplate model{"Model", [](engine::GameObject& root) { root.AddComponent<PlayerGraphics>(); }};
    auto* stand = engine::GameObject::Create("Stand")->AddComponent<Stand>();
    Veltrane::CharacterGraphicsHolder<PlayerGraphics> holder;
    holder.Initialise(stand, &model);
    holder.PlaySpawnAnimation();
    // Checked before a frame runs: the scale must drop to zero at once, or the model would show at
    // full size first.
    EXPECT_EQ(holder.CharacterGraphics()->transform()->localScale(), engine::Vector3::zero());
    StepSeconds(0.1f);
    EXPECT_GT(holder.CharacterGraphics()->transform()->localScale().x, 0.0f);
    StepSeconds(0.25f);
    // An exact comparison: by 0.35 s the growth must have ended on one, not merely close to it.
    EXPECT_EQ(holder.CharacterGraphics()->transform()->localScale(), engine::Vector3::one());
}

}  // namespace
