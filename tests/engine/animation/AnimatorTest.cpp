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
    void OnWake() override {
        RegisterOperation("OnHit", [this] { hits.push_back(Time::time()); });
        RegisterOperation("OnCustom", [this] { names.push_back(AnimationEvent::Current()->stringParameter); });
    }
};

}  // namespace

class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        strike.AddEvent({0.5f, "OnHit", "", 0.0f, 0});
        controller.AddParameter("Run", AnimatorController::ParameterType::Bool)
            .AddParameter("Movement Multiplier", AnimatorController::ParameterType::Float)
            .AddParameter("Wake Up", AnimatorController::ParameterType::Trigger);
        controller.AddLayer("Base");
        controller.AddState(0, "Idle", &idle).AddState(0, "Strike", &strike);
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
    StepSeconds(2.25f, 0.125f);  // steps exact in binary
    ASSERT_EQ(receiver->hits.size(), 2u);
    EXPECT_FLOAT_EQ(receiver->hits[0], 0.5f) << "the step that reaches 0.5 s of clip";
    EXPECT_FLOAT_EQ(receiver->hits[1], 1.5f);

    receiver->hits.clear();
    animator->speed = 2.0f;
    animator->Play("Strike");
    const float start = Time::time();
    StepSeconds(1.0f, 0.0625f);
    ASSERT_EQ(receiver->hits.size(), 2u);
    EXPECT_FLOAT_EQ(receiver->hits[0] - start, 0.25f) << "half as late";
    EXPECT_FLOAT_EQ(receiver->hits[1] - start, 0.75f);
}

TEST_F(AnimatorTest, EventsFollowTheTimeScaleAndTheLayerWeight) {
    Time::setTimeScale(0.0f);
    animator->Play("Strike");
    Step(50, 0.02f);
    EXPECT_TRUE(receiver->hits.empty()) << "a paused game strikes nothing";
    Time::setTimeScale(1.0f);

    animator->Play("Idle");
    animator->Play("Work", interaction);
    Step(40);
    EXPECT_TRUE(receiver->hits.empty()) << "a layer of weight 0 fires nothing";
    animator->SetLayerWeight(animator->GetLayerIndex("Interaction"), 1.0f);
    Step(50);
    EXPECT_EQ(receiver->hits.size(), 1u);
    animator->SetLayerWeight(animator->GetLayerIndex("Missing"), 1.0f);  // -1: harmless
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(-1), 0.0f);
}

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
    Step(30);
    EXPECT_EQ(receiver->names, std::vector<std::string>{"chop"});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Nobody"));
    EXPECT_FLOAT_EQ(animator->currentNormalizedTime(), 1.0f) << "a clip that does not loop stops at its end";
}

TEST_F(AnimatorTest, LegacyAnimationPlaysToItsEnd) {
    AnimationClip open("Open", 0.3f, false);
    open.AddEvent({0.3f, "OnHit", "", 0.0f, 0});
    auto* player = receiver->gameObject()->AddComponent<Animation>();
    player->playAutomatically = false;
    player->AddClip(&open);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("Open"));
    Step(14);
    EXPECT_TRUE(player->isPlaying());
    Step(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(receiver->hits.size(), 1u) << "an event at the very end fires once";
    EXPECT_FALSE(player->Play("Close"));
}
