/*
 * Checks what a character's work interaction does to the tool in hand, the animator and the
 * listeners as work starts, changes and stops. Activate brings in the tool and clip for a kind of
 * work, and Disable puts the tool away and fades the work layer out. The tests read the result
 * from the animator's layer weight, bool and clip slot, and from a journal that the test tools
 * write. Tools are destroyed on a later step and fades take time, so some checks come only after
 * stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/render/ParticleSystem.h"
#include "game/tools/HammerToolBehavior.h"
#include "tests/game/tools/ToolsFixture.h"

namespace {

using testing_support::JournalTool;
using Veltrane::InteractionAnimationType;

class InteractionTest : public testing_support::ToolsFixture {
protected:
    // Looked up anew at each call, since a change of work replaces the tool; null when the work is
    // done bare-handed or nothing is active.
    engine::GameObject* ToolInHand() const {
        Veltrane::ToolBehavior* tool = interaction.ActiveToolBehavior();
        return tool != nullptr ? tool->gameObject() : nullptr;
    }
    engine::AnimationClip* SlotClip(engine::Animator& animator) const {
        // The clip is swapped through an override controller. Null means either that the animator
        // runs on a plain controller or that the slot has no clip of its own.
        auto* overrides = dynamic_cast<engine::AnimatorOverrideController*>(animator.runtimeAnimatorController());
        return overrides != nullptr ? overrides->GetClip(Veltrane::Interaction::kInteractionClipSlot) : nullptr;
    }
    static std::vector<std::string> Journal() { return JournalTool::Journal(); }
};

TEST_F(InteractionTest, TheSameKindKeepsItsToolAndAnotherKindSwapsToolAndClipWithoutFading) {
    engine::Animator* animator = MakeCharacter();
    InitialiseInteraction(animator);
    const int layer = animator->GetLayerIndex(Veltrane::Interaction::kLayerName);

    interaction.Activate(InteractionAnimationType::Chopping);
    engine::GameObject* axeInHand = ToolInHand();
    ASSERT_NE(axeInHand, nullptr);
    EXPECT_EQ(axeInHand->name(), "Axe");
    EXPECT_EQ(axeInHand->transform()->parent(), hand);
    EXPECT_EQ(animator->GetLayerWeight(layer), 1.0f);
    EXPECT_TRUE(animator->GetBool(Veltrane::Interaction::kInteractionParameter));
    EXPECT_EQ(SlotClip(*animator), &chopSwing);

    // Asking for the same work again must keep the very same object. The journal checked at the
    // end confirms it with a single "Axe enabled".
    interaction.Activate(InteractionAnimationType::Chopping);
    EXPECT_EQ(ToolInHand(), axeInHand);

    // A Ref turns false once its object is destroyed, so it can be tested after the swap, when the
    // raw pointer must no longer be used.
    const engine::Ref<engine::GameObject> oldAxe(axeInHand);
    interaction.Activate(InteractionAnimationType::Mining);
    // The old tool goes only when the engine steps; until then the Ref still holds.
    Step();
    EXPECT_FALSE(oldAxe) << "the axe is destroyed";
    ASSERT_NE(ToolInHand(), nullptr);
    EXPECT_EQ(ToolInHand()->name(), "Pickaxe");
    EXPECT_EQ(SlotClip(*animator), &mineSwing);
    EXPECT_EQ(animator->GetLayerWeight(layer), 1.0f) << "switching does not fade";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Axe enabled", "Axe disabled", "Pickaxe enabled"}));
}

TEST_F(InteractionTest, AKindWithoutDataPlaysTheDefaultBareHanded) {
    engine::Animator* animator = MakeCharacter();
    // All three pointers are null: no clip, no tool. The default entry must be set before the
    // interaction is initialised with this data.
    data.defaultAnimationData = {InteractionAnimationType::Default, nullptr, nullptr, nullptr};
    InitialiseInteraction(animator);
    EXPECT_FALSE(interaction.IsAnimationExists(InteractionAnimationType::Shaking));
    interaction.Activate(InteractionAnimationType::Shaking);
    ASSERT_TRUE(interaction.IsAnimationActive());
    EXPECT_EQ(interaction.ActiveAnimation()->animationType, InteractionAnimationType::Default);
    EXPECT_EQ(ToolInHand(), nullptr);
    EXPECT_EQ(SlotClip(*animator), nullptr) << "the animator's own swing plays";
}

TEST_F(InteractionTest, DisablingPutsTheToolAwayAndFadesTheLayerOutEvenWhenIdle) {
    engine::Animator* animator = MakeCharacter();
    InitialiseInteraction(animator);
    const int layer = animator->GetLayerIndex(Veltrane::Interaction::kLayerName);

    // Disabling without a tool or active work must be harmless and leave the bool off.
    interaction.Disable();  // nothing was active
    EXPECT_FALSE(animator->GetBool(Veltrane::Interaction::kInteractionParameter));

    interaction.Activate(InteractionAnimationType::Chopping);
    const engine::Ref<engine::GameObject> axeInHand(ToolInHand());
    interaction.Disable();
    EXPECT_FALSE(interaction.IsAnimationActive());
    EXPECT_EQ(interaction.ActiveToolBehavior(), nullptr);
    EXPECT_FALSE(animator->GetBool(Veltrane::Interaction::kInteractionParameter));
    // Measured partway through the fade, when the weight must lie strictly between 0 and 1. A
    // further 0.3 s, 0.54 s in all, is past its end.
    StepSeconds(0.24f);
    EXPECT_FALSE(axeInHand);
    const float halfway = animator->GetLayerWeight(layer);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(animator->GetLayerWeight(layer), 0.0f);

    // Work started during a fade stops the fade at once.
    interaction.Disable();
    StepSeconds(0.1f);
    interaction.Activate(InteractionAnimationType::Mining);
    // Together with the 0.1 s above this makes 0.6 s, longer than a whole fade. Had the fade gone
    // on after Activate, the weight would have ended at 0 and not 1.
    StepSeconds(0.5f);
    EXPECT_EQ(animator->GetLayerWeight(layer), 1.0f);
}

TEST_F(InteractionTest, EventsReachTheToolFirstAndListenersGoWithTheTool) {
    engine::Animator* animator = MakeCharacter();
    InitialiseInteraction(animator);
    interaction.Activate(InteractionAnimationType::Chopping);
    std::vector<std::string> heard;
    // Added after Activate, because listeners belong to the tool in hand and are cleared when it
    // is replaced.
    interaction.CustomEventInvoked.Add([&heard](const std::string& name) { heard.push_back("listener " + name); });
    interaction.InvokeHitEvent();
    interaction.InvokeCustomEvent("EnableFishingFloat");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Axe enabled", "Axe hit", "Axe event EnableFishingFloat"}));
    EXPECT_EQ(heard, std::vector<std::string>{"listener EnableFishingFloat"});

    // The change to mining drops the listener, so the next event must leave heard at its one
    // entry.
    interaction.Activate(InteractionAnimationType::Mining);
    interaction.InvokeCustomEvent("DisableFishingFloat");
    EXPECT_EQ(heard.size(), 1u) << "the listeners of the old tool are cleared";
}

TEST_F(InteractionTest, AToolFirstKeepsItsTemplatesPlacementThenTheRecordedOne) {
    engine::Animator* animator = MakeCharacter();
    InitialiseInteraction(animator);
    interaction.Activate(InteractionAnimationType::Chopping);
    // The first use of a template records the placement its builder gave it, here {0.1, 0.2, 0.3};
    // the entry is found by the template, not by the tool object made from it.
    ASSERT_EQ(interaction.toolOfsetData.size(), 1u);
    EXPECT_EQ(interaction.toolOfsetData[0].tool.get(), &axe);
    EXPECT_EQ(interaction.toolOfsetData[0].localOffset, (engine::Vector3{0.1f, 0.2f, 0.3f}));

    // Edits the recorded entry only, not the axe now in hand. The new placement shows on the next
    // axe, which is why the test changes to the pickaxe and back.
    interaction.toolOfsetData[0].localOffset = {0.0f, 0.5f, 0.0f};
    interaction.toolOfsetData[0].localEulerAngles = {0.0f, 90.0f, 0.0f};
    interaction.Activate(InteractionAnimationType::Mining);
    interaction.Activate(InteractionAnimationType::Chopping);
    EXPECT_EQ(ToolInHand()->transform()->localPosition(), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_NEAR(ToolInHand()->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    // Three activations but two templates: going back to the axe reuses its entry instead of
    // adding a third.
    EXPECT_EQ(interaction.toolOfsetData.size(), 2u) << "one entry per template";
}

TEST_F(InteractionTest, AnAnimatorWithoutTheWorkLayerIsReportedAndWorkDoesNoHarm) {
    engine::Animator* animator = MakeCharacter(false);
    // Set by hand and not through InitialiseInteraction, because the result of Initialise is
    // checked here.
    interaction.interactionData = &data;
    EXPECT_FALSE(interaction.Initialise(animator));
    EXPECT_EQ(interaction.InteractionsLayer(), -1);
    EXPECT_GE(log->Entries().size(), 1u);
    bool reported = false;
    for (const engine::LogEntry& entry : log->Entries())
        reported |= entry.message.find("Interactions layer is missing in the character animator!") == 0;
    EXPECT_TRUE(reported);
    // With no work layer, index -1, neither call may touch a layer weight. The 0.6 s afterwards
    // give a wrongly started fade time to show.
    interaction.Activate(InteractionAnimationType::Chopping);
    interaction.Disable();
    StepSeconds(0.6f);
    EXPECT_FALSE(interaction.IsAnimationActive());
}

TEST_F(InteractionTest, TheHammerPuffsWhereItsHeadIsAndTakesThePuffAwayWithIt) {
    engine::ObjectTemplate hammer("Hammer", [](engine::GameObject& root) {
        auto* behaviour = root.AddComponent<Veltrane::HammerToolBehavior>();
        engine::GameObject* head = engine::GameObject::Create("Head", root.transform());
        head->transform()->setLocalPosition({0.0f, 0.5f, 0.0f});
        behaviour->hitParticleSpawnPoint = head->transform();
        behaviour->hitParticleSystem =
            engine::GameObject::Create("Puff", root.transform())->AddComponent<engine::ParticleSystem>();
    });
    // The hammer entry has to be in the data before the interaction is initialised with it. It has
    // no clip, only a tool.
    data.animationsData.push_back({InteractionAnimationType::Building, nullptr, &hammer, nullptr});
    engine::Animator* animator = MakeCharacter();
    InitialiseInteraction(animator);
    interaction.Activate(InteractionAnimationType::Building);
    auto* tool = dynamic_cast<Veltrane::HammerToolBehavior*>(interaction.ActiveToolBehavior());
    ASSERT_NE(tool, nullptr);
    engine::ParticleSystem* puff = tool->hitParticleSystem.get();
    EXPECT_EQ(puff->transform()->parent(), nullptr) << "the puff leaves the hand";

    // Moved after the puff has left the hammer, so the puff can only be at the head, {2, 0.5, 0},
    // if the hit places it there.
    tool->transform()->setPosition({2.0f, 0.0f, 0.0f});
    interaction.InvokeHitEvent();
    EXPECT_EQ(puff->transform()->position(), tool->hitParticleSpawnPoint->position());
    EXPECT_TRUE(puff->isPlaying());

    const engine::Ref<engine::ParticleSystem> kept(puff);
    // The puff is no longer a child of the hammer and would not be destroyed along with it, so the
    // tool has to remove it itself; otherwise a loose effect would stay in the scene with each
    // hammer put away.
    interaction.Disable();
    Step();
    EXPECT_FALSE(kept);
}

}  // namespace
