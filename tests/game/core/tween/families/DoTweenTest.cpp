/*
 * Checks the tween components that take their settings from public fields and start once their
 * object is active, then the composite effects that a caller drives by hand. A test fills in the
 * fields, wakes the object or calls the effect, steps time with Frames and compares scale, alpha,
 * colour or parentage with hand-worked values. A default frame counts as a quarter of a second, so
 * four frames cover a one-second run. The loop tests share two helpers: MakeScaleTween builds the
 * component and leaves its owner in object, then RecordRuns notes the two ends of each run while
 * it advances time.
 */
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/tween/DoColorTween.h"
#include "game/core/tween/DoFadeTween.h"
#include "game/core/tween/DoScaleTween.h"
#include "game/core/tween/FracturedExplosion.h"
#include "game/core/tween/JuicyBounce.h"
#include "game/core/tween/SimpleBounce.h"
#include "tests/game/core/tween/families/TweenFamilyFixture.h"

namespace tweenfamilies {
namespace {

using engine::GameObject;
using engine::Vector3;
using Veltrane::DoScaleTween;
using LoopType = Veltrane::DoScaleTween::LoopType;
using TargetType = Veltrane::DoScaleTween::TweenTargetType;

// One run reduced to its x values. One axis is enough here because MakeScaleTween gives the target
// the same number on x, y and z.
struct LoopRun {
    float from;
    float to;
};

// Adds the looping helpers to the shared fixture. The composite effects further down use
// TweenFamilyTest directly, as they need neither helper.
class DoTweenTest : public TweenFamilyTest {
protected:
    // Configured while inactive, so that waking and enabling see the fields.
    DoScaleTween* MakeScaleTween(LoopType loop, int loops, TargetType type, float target) {
        object = GameObject::Create("Looping");
        object->SetActive(false);
        auto* tween = object->AddComponent<DoScaleTween>();
        tween->duration = 1.0f;
        tween->loopType = loop;
        tween->loopAmount = loops;
        tween->type = type;
        tween->target = Vector3(target, target, target);
        object->SetActive(true);
        return tween;
    }

    // Every run the component starts, as (start, end) on x, until nothing runs.
    std::vector<LoopRun> RecordRuns(DoScaleTween* tween, int maxFrames) {
        std::vector<LoopRun> runs;
        // Holding the last case itself, and not just its address, keeps it alive. A new case
        // therefore cannot land on the same address and be mistaken for the old one.
        std::shared_ptr<Veltrane::TweenCase> seen;
        // The check comes before the step, so a run started by activation is noted before time
        // moves. The loop makes maxFrames + 1 steps even when the last run ends early: 20 gives 21
        // frames, or 5.25 seconds, enough for three one-second runs.
        for (int i = 0; i <= maxFrames; ++i) {
            if (tween->tweenCase != seen) {
                seen = tween->tweenCase;
                // The ends are copied straight away because the component reuses these fields for
                // its next run; with Increment they go from 0 and 1 to 1 and 2.
                runs.push_back({tween->startValue.x, tween->endValue.x});
            }
            Frames(1);
        }
        return runs;
    }

    // Set by MakeScaleTween, or by a test that builds its own object, so that the test can read
    // the scale or deactivate the owner later. Each new build replaces it.
    GameObject* object = nullptr;
};

TEST_F(DoTweenTest, LoopTypesOverThreeLoops) {
    struct Row {
        const char* name;
        LoopType loop;
        TargetType type;
        float target;
        std::vector<LoopRun> runs;
        float finalScale;
    };
    // The object starts at scale 1. Repeat plays the same ends again, Yoyo swaps them, so an odd
    // number of loops finishes at the target, and Increment moves both ends on by the length of
    // the run. With From, the target is the start and the current scale is the end, hence 0 to 1
    // first.
    const std::vector<Row> rows = {
        {"Repeat", LoopType::Repeat, TargetType::To, 2, {{1, 2}, {1, 2}, {1, 2}}, 2},
        {"Yoyo", LoopType::Yoyo, TargetType::To, 2, {{1, 2}, {2, 1}, {1, 2}}, 2},
        {"Increment from 0", LoopType::Increment, TargetType::From, 0, {{0, 1}, {1, 2}, {2, 3}}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DoScaleTween* tween = MakeScaleTween(row.loop, 3, row.type, row.target);
        const std::vector<LoopRun> runs = RecordRuns(tween, 20);
        // A wrong count must stop the test here, since the loop below uses the recorded count to
        // index the expected runs.
        ASSERT_EQ(runs.size(), row.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_FLOAT_EQ(runs[i].from, row.runs[i].from) << "run " << i;
            EXPECT_FLOAT_EQ(runs[i].to, row.runs[i].to) << "run " << i;
        }
        EXPECT_FLOAT_EQ(object->transform()->localScale().x, row.finalScale);
        // The component still holds its last case once the loops are used up, which is why it can
        // be asked for its state here.
        EXPECT_TRUE(tween->tweenCase->IsCompleted());
        engine::Object::Destroy(object);
        Frames(1);
    }
}

TEST_F(DoTweenTest, NoLoopAmountLoopsForEverAndDisablingStops) {
    DoScaleTween* tween = MakeScaleTween(LoopType::Yoyo, 0, TargetType::To, 2);
    // A loopAmount of 0 means no limit. The 41 steps last 10.25 seconds, which leaves room for ten
    // one-second runs only if a new run follows the old one without losing a frame.
    EXPECT_GE(RecordRuns(tween, 40).size(), 10u);
    // Keeps its own reference to the case, so the check after deactivation does not depend on what
    // the component does with its field.
    std::shared_ptr<Veltrane::TweenCase> running = tween->tweenCase;
    object->SetActive(false);
    EXPECT_FALSE(running->IsActive);
    const float frozen = object->transform()->localScale().x;
    Frames(8);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, frozen);
}

TEST_F(DoTweenTest, DelayAndCustomCurveApplyToTheRun) {
    object = GameObject::Create("Looping");
    object->SetActive(false);
    auto* tween = object->AddComponent<DoScaleTween>();
    tween->loopAmount = 1;
    // Two of the first four frames go to the delay. The other two fall inside the run, where the
    // flat curve holds the scale at 1 although time is passing.
    tween->delay = 0.5f;
    tween->hasCustomCurve = true;
    tween->customCurve = engine::AnimationCurve{{0, 0, 0, 0}, {1, 0, 0, 0}};  // stays at the start
    tween->target = Vector3(4, 4, 4);
    object->SetActive(true);
    Frames(4);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 4.0f) << "completion sets the end";
}

TEST_F(DoTweenTest, ColorAndFadeFormsDriveTheirComponents) {
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* graphic = panel->AddComponent<engine::Graphic>();
    auto* fade = panel->AddComponent<Veltrane::DoFadeTween>();
    // No duration is set on either tween, so the halves expected after two frames rest on a
    // default of one second. The group and the graphic sit on the same object, and neither tween
    // is handed a reference to them.
    fade->loopAmount = 1;
    fade->target = 0.0f;
    auto* color = panel->AddComponent<Veltrane::DoColorTween>();
    color->loopAmount = 1;
    // From runs from black to the graphic's own white, so red climbs from 0 to 1 while the fade
    // takes alpha from 1 to 0.
    color->type = Veltrane::DoColorTween::TweenTargetType::From;
    color->target = engine::Color::black();
    panel->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(graphic->color().r, 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(graphic->color().r, 1.0f);
}

// ---------------------------------------------------------------- composite effects

TEST_F(TweenFamilyTest, SimpleBounceFollowsItsCurves) {
    engine::Transform* t = GameObject::Create("Button")->transform();
    Veltrane::SimpleBounce bounce;
    bounce.bounceDuration = 1.0f;
    // Tangents of 1 make x a straight line from 1 to 2, so half the duration reads 1.5. The flat
    // curve for y and z shows that the axes are driven separately.
    bounce.bounceScaleX = engine::AnimationCurve{{0, 1, 1, 1}, {1, 2, 1, 1}};
    bounce.bounceScaleY = engine::AnimationCurve{{0, 1, 0, 0}, {1, 1, 0, 0}};
    bounce.bounceScaleZ = bounce.bounceScaleY;
    bounce.Initialise(t);
    int done = 0;
    bounce.Bounce([&] { ++done; });
    Frames(2);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(t->localScale().y, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFamilyTest, JuicyBounceDeepensWhenHitAgainAndRestsAfterwards) {
    engine::Transform* t = GameObject::Create("Button")->transform();
    Veltrane::JuicyBounce bounce;
    bounce.bounceDuration = 1.0f;
    bounce.maxBounceDepth = 1.08f;
    const engine::AnimationCurve rise{{0, 1, 1, 1}, {1, 2, 1, 1}};
    bounce.bounceScaleX = rise;
    bounce.bounceScaleY = rise;
    bounce.bounceScaleZ = rise;
    bounce.Initialise(t);
    bounce.Bounce();
    Frames(2);
    EXPECT_NEAR(bounce.bounceValue, 0.5f, 1e-5f);
    bounce.Bounce();
    // Hitting the effect again before it has come to rest raises the depth by 0.05. A further step
    // of that size would pass 1.08, so the next hit stops at the cap.
    EXPECT_FLOAT_EQ(bounce.bounceDepth, 1.05f);
    bounce.Bounce();
    EXPECT_FLOAT_EQ(bounce.bounceDepth, 1.08f) << "capped at maxBounceDepth";
    EXPECT_NEAR(bounce.GetStartBounceTime(0), 0.5f, 0.011f) << "picks up where the Y curve stood";
    Frames(4);
    EXPECT_FLOAT_EQ(bounce.bounceValue, 0.0f);
    EXPECT_FLOAT_EQ(bounce.bounceDepth, 1.0f);
    // The depth acts as an exponent on the curve value: the curve ends at 2, and 2 to the power
    // 1.08 is about 2.11. The fields are back at rest by now, but the scale keeps the result of
    // the last pass.
    EXPECT_FLOAT_EQ(t->localScale().x, std::pow(2.0f, 1.08f)) << "the last pass still used the deepened curve";
}

TEST_F(TweenFamilyTest, FracturedExplosionExplodesOnceAndRestores) {
    GameObject* solid = GameObject::Create("Solid");
    GameObject* fractured = GameObject::Create("Fractured");
    std::vector<engine::Transform*> pieces;
    for (int i = 0; i < 2; ++i) {
        GameObject* piece = GameObject::Create("Piece", fractured->transform());
        // Places the two pieces at x = -1 and x = 1, so the check after Restore can tell one from
        // the other.
        piece->transform()->setLocalPosition(Vector3(static_cast<float>(i * 2 - 1), 0, 0));
        piece->AddComponent<engine::Rigidbody>()->setUseGravity(false);
        pieces.push_back(piece->transform());
    }
    Veltrane::FracturedExplosion explosion;
    explosion.solidObject = solid;
    explosion.fracturedObject = fractured;
    explosion.scaleDuration = 0.5f;
    explosion.scaleDelay = 0.5f;
    explosion.Initialise();
    ASSERT_EQ(explosion.fractures.size(), 2u);
    EXPECT_TRUE(solid->activeSelf());
    EXPECT_FALSE(fractured->activeSelf());

    int exploded = 0;
    explosion.Explode(std::nullopt, [&] { ++exploded; });
    explosion.Explode(std::nullopt, [&] { ++exploded; });  // ignored while exploded
    EXPECT_TRUE(explosion.isExploded);
    EXPECT_FALSE(solid->activeSelf());
    EXPECT_EQ(pieces[0]->parent(), nullptr);
    // Half a second of delay and half a second of shrinking make exactly four frames.
    Frames(4);
    EXPECT_EQ(exploded, 1);
    EXPECT_NEAR(pieces[0]->localScale().x, 0.0f, 1e-5f);

    // Restore has to undo three separate changes: the pieces were detached, moved away and shrunk
    // to nothing.
    explosion.Restore();
    EXPECT_FALSE(explosion.isExploded);
    EXPECT_TRUE(solid->activeSelf());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pieces[static_cast<size_t>(i)]->parent(), fractured->transform());
        EXPECT_EQ(pieces[static_cast<size_t>(i)]->localPosition(), Vector3(static_cast<float>(i * 2 - 1), 0, 0));
        EXPECT_EQ(pieces[static_cast<size_t>(i)]->localScale(), Vector3::one());
    }
}

}  // namespace
}  // namespace tweenfamilies
