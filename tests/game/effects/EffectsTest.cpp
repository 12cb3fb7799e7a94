/*
 * Exercises particles, floating texts and growing rings through their static entry points, with
 * templates built in code in place of assets. The tween engine is set up before them because texts
 * and rings move by tweens, and it must be stepped for them to finish. Effects come out of pools
 * and are switched off when done, so the tests read the active flag as the sign of a return. Time
 * moves through StepSeconds alone, and the checks are placed on either side of each expected
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/tween/Tween.h"
#include "game/effects/FloatingTextBehaviour.h"
#include "game/effects/FloatingTextController.h"
#include "game/effects/FloatingTextHitBehaviour.h"
#include "game/effects/ParticlesController.h"
#include "game/effects/RingEffectController.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;

namespace {

// The tween engine and the three effect services, with a particle that emits
// for a second and whose particles live half a second, a plain and a hit
// text style, and a ring.
class EffectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 30, false);
        engine::GameObject* holder = engine::GameObject::Create("Effects");
        particles = holder->AddComponent<ParticlesController>();
        // The list must be filled before Initialise, which registers its entries under their names
        // for later lookup.
        particles->particles = {Particle("Puff", &puffTemplate)};
        particles->Initialise();
        texts = holder->AddComponent<FloatingTextController>();
        texts->floatingTextCases = {{"Floating", &floatingTemplate}, {"Hit", &hitTemplate}};
        texts->Inititalise();
        engine::GameObject* ringHolder = engine::GameObject::Create("Rings");
        // Inactive until the prefab is assigned, so that the controller already finds it when it
        // wakes.
        ringHolder->SetActive(false);
        auto* rings = ringHolder->AddComponent<RingEffectController>();
        rings->ringEffectPrefab = &ringTemplate;
        ringHolder->SetActive(true);
    }

    // Used where two angles are both acceptable, which a single EXPECT_NEAR cannot express.
    static bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

    engine::ObjectTemplate puffTemplate{"Puff", [](engine::GameObject& root) {
                                            auto* system = root.AddComponent<engine::ParticleSystem>();
                                            system->main.duration = 1.0f;
                                            // A looping system does not end by itself after its 1
                                            // s duration, so an end of emission in the tests comes
                                            // from the controller.
                                            system->main.loop = true;
                                            system->main.startLifetime = 0.5f;
                                            // Playing is left to the controller. If the system
                                            // started on waking, a delayed particle would be seen
                                            // before its time.
                                            system->main.playOnAwake = false;
                                        }};
    engine::ObjectTemplate floatingTemplate{"Floating Text", [](engine::GameObject& root) {
                                                auto* style = root.AddComponent<FloatingTextBehaviour>();
                                                style->textRef = root.AddComponent<engine::Text>();
                                                style->time = 1.0f;
                                            }};
    engine::ObjectTemplate hitTemplate{"Hit Text", [](engine::GameObject& root) {
                                           auto* style = root.AddComponent<FloatingTextHitBehaviour>();
                                           style->textRef = root.AddComponent<engine::Text>();
                                           // The hit mark waits 0.2 s, straightens for 0.3 s and
                                           // stays another 0.2 s, so it switches off about 0.7 s
                                           // after it appears.
                                           style->delay = 0.2f;
                                           style->time = 0.3f;
                                           style->disableDelay = 0.2f;
                                       }};
    engine::ObjectTemplate ringTemplate{"Ring",
                                        [](engine::GameObject& root) { root.AddComponent<engine::MeshRenderer>(); }};
    ParticlesController* particles = nullptr;
    FloatingTextController* texts = nullptr;
};

TEST_F(EffectsTest, AParticleWithADurationIsStoppedAtTheCheckAfterItAndReturnsOnceItsParticlesDie) {
    ParticleCase::CasePtr puff = ParticlesController::PlayParticle("Puff");
    ASSERT_TRUE(puff);
    puff->SetDuration(2.0f);
    // Fetched now, because the object is still examined after the case has ended and returned it.
    engine::GameObject* object = puff->GameObject();
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
    StepSeconds(1.98f);
    EXPECT_TRUE(puff->ParticleSystem()->isEmitting()) << "a looping effect emits for its whole duration";
    // The total is 2.1 s. The controller looks at durations at intervals and not in each frame, so
    // the stop may come a little after 2 s.
    StepSeconds(0.12f);
    EXPECT_FALSE(puff->ParticleSystem()->isEmitting()) << "stopped at the first check past 2 s";
    EXPECT_TRUE(object->activeSelf()) << "its last particles still live";
    // Particles emitted just before the stop live for 0.5 s; 0.6 s lets them die and leaves time
    // for the next check.
    StepSeconds(0.6f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    EXPECT_TRUE(ParticlesController::ActiveParticles().empty());
}

TEST_F(EffectsTest, ADelayedParticleWaitsStoppedAndAClearBeforeItsDelayKillsIt) {
    ParticleCase::CasePtr late = ParticlesController::PlayParticle("Puff", 0.5f);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->ParticleSystem()->isPlaying());
    // A waiting particle is not counted as active. It moves from the delayed count to the active
    // one when its delay is over.
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    StepSeconds(0.6f);
    EXPECT_TRUE(late->ParticleSystem()->isPlaying());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
    EXPECT_EQ(ParticlesController::DelayedParticlesCount(), 0u);

    ParticleCase::CasePtr never = ParticlesController::PlayParticle("Puff", 0.5f);
    // At this moment one particle is playing and one is still waiting, so a single clear has to
    // deal with both states.
    ParticlesController::Clear();
    EXPECT_FALSE(late->GameObject()->activeSelf()) << "a clear returns the playing ones";
    // Well past the 0.5 s delay: had the clear missed the waiting start, the particle would be
    // playing by now.
    StepSeconds(1.0f);
    EXPECT_FALSE(never->ParticleSystem()->isPlaying());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
}

TEST_F(EffectsTest, RegistrationAndPlayOfUnknownNamesAreLoggedAndGiveNothing) {
    log->Clear();
    // A taken name gives -1 and leaves the earlier entry alone, so the ring template does not
    // replace the puff.
    EXPECT_EQ(ParticlesController::RegisterParticle("Puff", &ringTemplate), -1);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "[Particle Controller]: Particle with name Puff already register!"));
    EXPECT_TRUE(ParticlesController::PlayParticle("Puff")) << "the first registration stays";
    EXPECT_FALSE(ParticlesController::PlayParticle("Smoke"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Particles System]: Particle with type Smoke is missing!"));
    // Lookup by hash has its own error message, apart from the one for names.
    EXPECT_FALSE(ParticlesController::PlayParticle(12345));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Particles System]: Particle with hash 12345 is missing!"));
}

TEST_F(EffectsTest, ARingGrowsFromATenthToItsSizeAndGoesBackToItsPool) {
    std::shared_ptr<RingEffectCase> ring =
        RingEffectController::SpawnEffect({1.0f, 0.0f, 2.0f}, 2.0f, 1.0f, Ease::Type::Linear);
    ASSERT_TRUE(ring);
    engine::GameObject* object = ring->RingObject();
    StepSeconds(0.02f);
    // The growth covers 2.0 - 0.1 = 1.9 over one second. With linear easing, 0.02 s gives 0.1 +
    // 1.9 * 0.02 = 0.138.
    EXPECT_NEAR(object->transform()->localScale().x, 0.1f + 1.9f * 0.02f, 1e-3f);
    StepSeconds(0.48f);
    // Half the time gives 0.1 + 1.9 * 0.5 = 1.05, and not 1.0, because the start is a tenth and
    // not zero.
    EXPECT_NEAR(object->transform()->localScale().x, 1.05f, 1e-3f) << "half way";
    StepSeconds(0.6f);
    // The final size can still be read after the return, since going back to the pool does not
    // reset the scale.
    EXPECT_FLOAT_EQ(object->transform()->localScale().y, 2.0f);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(EffectsTest, APlainTextRisesAndReturnsToItsPoolAndAnUnloadReturnsOneInFlight) {
    FloatingTextBaseBehaviour* text = FloatingTextController::SpawnFloatingText(
        "Floating", "+5", {0.0f, 2.0f, 0.0f}, engine::Quaternion::identity(), engine::Color::white());
    ASSERT_NE(text, nullptr);
    StepSeconds(0.5f);
    // Half of the 1 s rise has lifted the text by about half a unit from its start at y = 2. The
    // wide tolerance allows for frame steps.
    EXPECT_NEAR(text->transform()->position().y, 2.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FALSE(text->gameObject()->activeSelf());

    FloatingTextBaseBehaviour* again = FloatingTextController::SpawnFloatingText(
        "Floating", "FULL!", {0.0f, 2.0f, 0.0f}, engine::Quaternion::identity(), engine::Color::red());
    EXPECT_EQ(again, text) << "the pooled copy is used again";
    StepSeconds(0.3f);
    // A world unload kills every tween, then takes back the texts they moved.
    Tween::RemoveAll();
    // With its tween killed at 0.3 s, the text can no longer finish and return by itself. Unload
    // has to take it back, or it would hang in the world.
    FloatingTextController::Unload();
    EXPECT_FALSE(again->gameObject()->activeSelf());
    // An unknown style gives null, so callers must check the result before using it.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Missing", "x", {}, engine::Quaternion::identity(),
                                                        engine::Color::white()),
              nullptr);
}

TEST_F(EffectsTest, AHitMarkRollsToOneSideThenStraightensAndSwitchesOff) {
    // The side of the tilt can differ from spawn to spawn, so several marks are tried and either
    // side is accepted.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        FloatingTextBaseBehaviour* hit = FloatingTextController::SpawnFloatingText(
            "Hit", "-3", {}, engine::Quaternion::identity(), engine::Color::white());
        ASSERT_NE(hit, nullptr);
        const engine::Vector3 tilted = hit->transform()->localRotation().eulerAngles();
        // Euler angles are read here in the range from 0 to 360, so a roll of -18 degrees appears
        // as 342.
        EXPECT_TRUE(Near(tilted.z, 18.0f) || Near(tilted.z, 342.0f)) << tilted.z;
        EXPECT_NEAR(tilted.x, 70.0f, 1e-2f);
        StepSeconds(0.1f);
        EXPECT_NEAR(hit->transform()->localRotation().eulerAngles().z, tilted.z, 1e-2f) << "still waiting";
        // At 0.6 s in total the waiting and the straightening, 0.5 s together, are over, but the
        // closing pause is not, so the mark is upright and still active.
        StepSeconds(0.5f);
        const float roll = hit->transform()->localRotation().eulerAngles().z;
        // Rounding can leave a tiny negative roll, which reads as nearly 360 and means the same as
        // zero.
        EXPECT_TRUE(Near(roll, 0.0f) || Near(roll, 360.0f)) << roll;
        EXPECT_TRUE(hit->gameObject()->activeSelf());
        // The total of 0.85 s is past the 0.7 s at which the mark goes.
        StepSeconds(0.25f);
        EXPECT_FALSE(hit->gameObject()->activeSelf());
    }
}

}  // namespace
