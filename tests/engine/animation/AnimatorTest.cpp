/*
 * Runs animation clips on a simulated clock and checks on which step their events land. A test
 * sets up clips and a controller, steps the engine, then reads what HitReceiver collected from the
 * operations that the events call by name. The Animator and the receiver share one object, and the
 * clips and controllers are held by pointer, so they have to outlive their use. Tests that compare
 * exact times use step lengths such as 0.125 s, which a float holds without rounding.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Time.h"
#include "tests/fixtures/EngineTest.h"

using namespace engine;

namespace {

// Records the scaled time of every "OnHit" it receives.
class HitReceiver : public Component {
public:
    std::vector<float> hits;
    std::vector<std::string> names;

protected:
    // The names registered here must match the function names given to AddEvent. OnCustom reads
    // its text through AnimationEvent::Current(), which is how an operation without arguments gets
    // at the event that called it.
    void OnWake() override {
        RegisterOperation("OnHit", [this] { hits.push_back(Time::time()); });
        RegisterOperation("OnCustom", [this] { names.push_back(AnimationEvent::Current()->stringParameter); });
    }
};

}  // namespace

// Gives each test a model with an Idle and a Strike state on the base layer and a second layer
// that starts at weight 0. Idle is added first, and both layers can play the same strike clip, so
// a hit can come from either.
class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hit sits halfway through the 1 s clip, so at normal speed a looping strike hits at
        // 0.5 s, 1.5 s and so on.
        strike.AddEvent({0.5f, "OnHit", "", 0.0f, 0});
        controller.AddParameter("Run", AnimatorController::ParameterType::Bool)
            .AddParameter("Movement Multiplier", AnimatorController::ParameterType::Float)
            .AddParameter("Wake Up", AnimatorController::ParameterType::Trigger);
        controller.AddLayer("Base");
        controller.AddState(0, "Idle", &idle).AddState(0, "Strike", &strike);
        // The index is kept because Play and the weight calls address a layer by number.
        interaction = controller.AddLayer("Interaction", 0.0f);
        controller.AddState(interaction, "Work", &strike);
        GameObject* model = GameObject::Create("Model");
        receiver = model->AddComponent<HitReceiver>();
        animator = model->AddComponent<Animator>();
        animator->setRuntimeAnimatorController(&controller);
    }

    AnimationClip idle{"Idle", 1.0f, true};
    AnimationClip strike{"Strike", 1.0f, true};
    AnimatorController controller{"Character"};
    int interaction = -1;
    HitReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventFiresAtItsTimeEachLoopAndSoonerAtHigherSpeed) {
    animator->Play("Strike");
    // 18 steps of 0.125 s end at 2.25 s, after the second hit at 1.5 s and before the third at 2.5
    // s.
    StepSeconds(2.25f, 0.125f);  // steps exact in binary
    ASSERT_EQ(receiver->hits.size(), 2u);
    EXPECT_FLOAT_EQ(receiver->hits[0], 0.5f) << "the step that reaches 0.5 s of clip";
    EXPECT_FLOAT_EQ(receiver->hits[1], 1.5f);

    receiver->hits.clear();
    animator->speed = 2.0f;
    animator->Play("Strike");
    // The clock keeps running from the first half of the test, so the hits are measured from here.
    const float start = Time::time();
    // At speed 2 each 0.0625 s step moves the clip by 0.125 s. The fourth step reaches 0.5 s of
    // clip after only 0.25 s, and the second loop's hit follows at 0.75 s.
    StepSeconds(1.0f, 0.0625f);
    ASSERT_EQ(receiver->hits.size(), 2u);
    EXPECT_FLOAT_EQ(receiver->hits[0] - start, 0.25f) << "half as late";
    EXPECT_FLOAT_EQ(receiver->hits[1] - start, 0.75f);
}

TEST_F(AnimatorTest, EventsFollowTheTimeScaleAndTheLayerWeight) {
    Time::setTimeScale(0.0f);
    animator->Play("Strike");
    // 50 steps of 0.02 s would pass the hit at 0.5 s if the clip ran on unscaled time.
    Step(50, 0.02f);
    EXPECT_TRUE(receiver->hits.empty()) << "a paused game strikes nothing";
    Time::setTimeScale(1.0f);

    // Takes the base layer off the strike, so that later hits can only come from the interaction
    // layer.
    animator->Play("Idle");
    animator->Play("Work", interaction);
    Step(40);
    EXPECT_TRUE(receiver->hits.empty()) << "a layer of weight 0 fires nothing";
    animator->SetLayerWeight(animator->GetLayerIndex("Interaction"), 1.0f);
    // One more second is a whole loop of the clip. Wherever the clip stood, it crosses the 0.5 s
    // mark exactly once.
    Step(50);
    EXPECT_EQ(receiver->hits.size(), 1u);
    animator->SetLayerWeight(animator->GetLayerIndex("Missing"), 1.0f);  // -1: harmless
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(-1), 0.0f);
}

// A parameter can be written by name and read by hash, or the other way round, because both lead
// to the same entry. An unknown name is not fatal: the write is dropped with a warning and a read
// gives 0.
TEST_F(AnimatorTest, ParametersByNameAndHashAndUnknownOnesLogged) {
    animator->SetBool("Run", true);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Run")));
    animator->SetFloat(Animator::StringToHash("Movement Multiplier"), 0.4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Movement Multiplier"), 0.4f);
    animator->SetTrigger("Wake Up");
    EXPECT_TRUE(animator->IsTriggerSet("Wake Up"));
    animator->ResetTrigger("Wake Up");
    EXPECT_FALSE(animator->IsTriggerSet("Wake Up"));

    animator->SetFloat("Rn", 1.0f);
    animator->SetFloat("Rn", 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Rn"), 0.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "has no parameter"));
    EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash(std::string("Run")));
}

// The skin replaces a clip of the base controller and leaves the states alone, so Play still uses
// the state name Strike. An override for a name the controller lacks is reported when it is set,
// not when it would play.
TEST_F(AnimatorTest, OverrideControllerSwapsClipsByNameAndMissingReceiversAreLogged) {
    AnimationClip custom("CustomStrike", 0.4f, false);
    custom.AddEvent({0.1f, "OnCustom", "chop", 0.0f, 0});
    custom.AddEvent({0.2f, "Nobody", "", 0.0f, 0});
    AnimatorOverrideController skin(&controller);
    skin.SetClip("Strike", &custom);
    skin.SetClip("NoSuchClip", &custom);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "NoSuchClip"));
    animator->setRuntimeAnimatorController(&skin);
    animator->Play("Strike");
    EXPECT_EQ(animator->currentClip(), &custom);
    // 0.6 s runs past both events and the 0.4 s end. The event nobody handles logs an error, and
    // the clip still plays on to its end.
    Step(30);
    EXPECT_EQ(receiver->names, std::vector<std::string>{"chop"});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Nobody"));
    EXPECT_FLOAT_EQ(animator->currentNormalizedTime(), 1.0f) << "a clip that does not loop stops at its end";
}

TEST_F(AnimatorTest, LegacyAnimationPlaysToItsEnd) {
    AnimationClip open("Open", 0.3f, false);
    // The event time equals the clip length, the edge where an event could be missed or fire
    // twice.
    open.AddEvent({0.3f, "OnHit", "", 0.0f, 0});
    auto* player = receiver->gameObject()->AddComponent<Animation>();
    player->playAutomatically = false;
    player->AddClip(&open);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("Open"));
    // 14 steps make 0.28 s, just short of the 0.3 s clip. Two more make 0.32 s and pass its end.
    Step(14);
    EXPECT_TRUE(player->isPlaying());
    Step(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(receiver->hits.size(), 1u) << "an event at the very end fires once";
    EXPECT_FALSE(player->Play("Close"));
}

// The effective speed is the fixed state speed times the parameter's current value. With 0.5 and 1
// the clip needs 1 s to reach its 0.5 s hit and 2 s for each loop, which gives hits at 1 s and 3
// s.
TEST_F(AnimatorTest, ANamedFloatParameterScalesTheStateSpeed) {
    struct Case {
        float multiplier;
        float stateSpeed;
        std::vector<float> hits;  // seconds after the strike starts
    };
    const Case cases[] = {
        {1.0f, 1.0f, {0.5f, 1.5f, 2.5f, 3.5f}},
        {0.5f, 1.0f, {1.0f, 3.0f}},  // half as often
        {0.5f, 2.0f, {0.5f, 1.5f, 2.5f, 3.5f}},  // the fixed speed still counts
        {0.0f, 1.0f, {}},  // stands still
    };
    for (const Case& c : cases) {
        AnimatorController character("Worker");
        character.AddFloatParameter("Harvesting Multiplier", 1.0f).AddLayer("Base");
        character.AddState(0, "Idle", &idle).AddState(0, "Strike", &strike, c.stateSpeed);
        character.SetSpeedParameter(0, "Strike", "Harvesting Multiplier");
        GameObject* model = GameObject::Create("Worker");
        auto* hits = model->AddComponent<HitReceiver>();
        auto* worker = model->AddComponent<Animator>();
        worker->setRuntimeAnimatorController(&character);
        // Read before anything sets it, to show that a new Animator starts from the value given to
        // AddFloatParameter.
        EXPECT_FLOAT_EQ(worker->GetFloat("Harvesting Multiplier"), 1.0f) << "the controller's default";
        worker->SetFloat("Harvesting Multiplier", c.multiplier);
        worker->Play("Strike");
        const float start = Time::time();
        StepSeconds(4.0f, 0.125f);
        // Time runs on from case to case, so each hit is made relative to this case's start. The
        // comparison below is exact, which works because these times are multiples of 0.125 s.
        for (float& t : hits->hits) t -= start;
        EXPECT_EQ(hits->hits, c.hits) << "multiplier " << c.multiplier << ", state speed " << c.stateSpeed;
        // The model's Animator points at the controller local to this loop, so it is destroyed
        // before that controller goes out of scope.
        Object::DestroyImmediate(model);
    }

    AnimatorController character("Worker");
    character.AddParameter("Run", AnimatorController::ParameterType::Bool).AddLayer("Base");
    character.AddState(0, "Strike", &strike);
    // One name belongs to a bool and the next to no parameter at all. Each logs its own error and
    // leaves the state's speed parameter empty.
    character.SetSpeedParameter(0, "Strike", "Run");
    character.SetSpeedParameter(0, "Strike", "Tired Multiplier");
    EXPECT_EQ(log->Count(LogLevel::Error), 2) << "only a float parameter can scale a speed";
    EXPECT_TRUE(character.layers[0].states[0].speedParameter.empty());
}

TEST_F(AnimatorTest, AClipReplacedWhileItsStatePlaysRestartsAtTheNextStep) {
    // The work slot of an interactions layer: the game swaps chopping for mining
    // while the state keeps playing.
    AnimationClip slot("Interaction", 1.0f, true);
    AnimationClip chop("Chop", 1.0f, true);
    chop.AddEvent({0.5f, "OnHit", "", 0.0f, 0});
    AnimationClip mine("Mine", 0.4f, true);
    mine.AddEvent({0.1f, "OnCustom", "mine", 0.0f, 0});
    AnimatorController character("Character");
    character.AddLayer("Base");
    character.AddState(0, "Idle", &idle);
    // Full weight, since events of a layer at weight 0 do not fire.
    const int interactions = character.AddLayer("Interactions", 1.0f);
    character.AddState(interactions, "Interaction", &slot);
    AnimatorOverrideController overrides(&character);
    overrides.SetClip("Interaction", &chop);
    animator->setRuntimeAnimatorController(&overrides);

    // Nothing calls Play here: each layer starts in its only state. 0.75 s takes the chop past its
    // hit at 0.5 s once.
    StepSeconds(0.75f, 0.125f);
    EXPECT_EQ(animator->currentClip(interactions), &chop);
    EXPECT_EQ(receiver->hits.size(), 1u);

    overrides.SetClip("Interaction", &mine);
    EXPECT_EQ(animator->currentClip(interactions), &chop) << "not before the animation step";
    // This first step already crosses the 0.1 s event of the new clip, so it yields the first
    // "mine".
    Step(1, 0.125f);
    EXPECT_EQ(animator->currentClip(interactions), &mine);
    EXPECT_FLOAT_EQ(animator->currentStateTime(interactions), 0.125f) << "from the start of the new clip";
    // The new clip has now run 0.875 s. Its events fall at 0.1 s, 0.5 s and 0.9 s over the 0.4 s
    // loops, so two have fired and the third is still ahead.
    StepSeconds(0.75f, 0.125f);
    EXPECT_EQ(receiver->hits.size(), 1u) << "the old clip's hits stopped";
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"mine", "mine"}));

    // Setting the clip that already plays, or a slot no playing state uses,
    // restarts nothing.
    const float played = animator->currentStateTime(interactions);
    // At 0.875 s the clip is 0.075 s into its third loop. A restart would leave it at 0.125 s
    // after the next step, while playing on takes it to 0.2 s.
    overrides.SetClip("Interaction", &mine);
    overrides.SetClip("Idle", &strike);
    Step(1, 0.125f);
    EXPECT_EQ(animator->currentClip(interactions), &mine);
    EXPECT_FLOAT_EQ(animator->currentStateTime(interactions), std::fmod(played + 0.125f, 0.4f));
    EXPECT_EQ(animator->currentClip(0), &strike) << "the base layer's state took its new clip too";

    // A null clip removes the override instead of leaving the state without a clip.
    overrides.SetClip("Interaction", nullptr);
    Step(1, 0.125f);
    EXPECT_EQ(animator->currentClip(interactions), &slot) << "the original is back";
}
