/*
 * Supplies the tool tests with a character, an animator with a work layer, two tools and the data
 * that ties kinds of work to clips and tools. SetUp fills the shared data; a test then calls
 * MakeCharacter, may adjust the data, and calls InitialiseInteraction before it starts any work.
 * The tools write to a journal, so a test can check the exact order in which they were switched
 * on, used and put away.
 */
#pragma once

#include <string>
#include <vector>

#include "content/ProjectLayers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/effects/FloatingTextController.h"
#include "game/tools/Interaction.h"
#include "game/tools/ToolBehavior.h"
#include "game/tools/UnlockableToolFloatingText.h"
#include "game/tools/UnlockableToolsController.h"
#include "tests/fixtures/EngineTest.h"

namespace testing_support {

// A tool that writes what it is told into a shared journal: "Axe enabled",
// "Axe hit", "Axe event Name", "Axe disabled".
class JournalTool : public Veltrane::ToolBehavior {
public:
    static std::vector<std::string>& Journal() {
        // One list for the whole test process, created at first use. It outlives the tool objects,
        // so entries remain readable after a tool is gone, and SetUp has to clear it or a test
        // would see those of the one before.
        static std::vector<std::string> journal;
        return journal;
    }
    void OnToolEnabled() override { Journal().push_back(gameObject()->name() + " enabled"); }
    void OnToolDisabled() override { Journal().push_back(gameObject()->name() + " disabled"); }
    void OnHitPerformed() override { Journal().push_back(gameObject()->name() + " hit"); }
    void OnCustomEventInvoked(const std::string& name) override {
        Journal().push_back(gameObject()->name() + " event " + name);
    }
};

// A character's animator with the work layer, its bool and the "Interaction"
// clip slot; an axe for chopping and a pickaxe for mining, each with its own
// swing; Mining gated by a tool; the "UnlockableTool" text style.
class ToolsFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        JournalTool::Journal().clear();
        content::ProjectLayers::Define();
        // Removes a tween object left from before, so that the one created next is the only one.
        Veltrane::Tween::DestroyObject();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        Veltrane::SaveController::Initialise(false);

        using Type = engine::AnimatorController::ParameterType;
        controller.AddParameter(Veltrane::Interaction::kInteractionParameter, Type::Bool);
        // The base layer goes in first, so the work layer gets a later index. Its weight starts at
        // 0, which lets a test see Activate raise it to 1.
        controller.AddState(controller.AddLayer("Base Layer"), "Idle", nullptr);
        const int work = controller.AddLayer(Veltrane::Interaction::kLayerName, 0.0f);
        controller.AddState(work, "Empty", nullptr);
        // The state plays baseSwing, the clip that a kind of work replaces with its own through an
        // override; without an override this swing is the one that plays.
        controller.AddState(work, "Interaction", &baseSwing);

        // The entries point to clips and templates that are members of this fixture, so they stay
        // valid for the whole test.
        data.animationsData = {{Veltrane::InteractionAnimationType::Chopping, &chopSwing, &axe, nullptr},
                               {Veltrane::InteractionAnimationType::Mining, &mineSwing, &pickaxe, nullptr}};
        pickaxeTool.toolType = Veltrane::InteractionAnimationType::Mining;
        pickaxeTool.customName = "Pickaxe";
        pickaxeTool.icon = &pickaxeIcon;
        // The tool is put into the list as an object and not by address, so its fields are set
        // first; a later change to pickaxeTool should not be expected to reach the database.
        tools.unlockableTools = {pickaxeTool};
    }
    void TearDown() override {
        // The tweens go before the engine is torn down, while the objects they may be moving still
        // exist.
        Veltrane::Tween::DestroyObject();
        EngineTest::TearDown();
    }

    // A character whose model holds the animator and a hand.
    engine::Animator* MakeCharacter(bool withWorkLayer = true) {
        engine::GameObject* root = engine::GameObject::Create("Worker");
        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        // Also sets the hand that InitialiseInteraction uses as the tool holder, so a character
        // has to be made first. A second character replaces the hand of the first.
        hand = engine::GameObject::Create("Hand", model->transform())->transform();
        auto* animator = model->AddComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(withWorkLayer ? &controller : &plainController());
        return animator;
    }
    engine::AnimatorController& plainController() {
        // Builds the layer on the first call only; further calls return the same controller
        // without adding a second base layer.
        if (plain.layers.empty()) plain.AddState(plain.AddLayer("Base Layer"), "Idle", nullptr);
        return plain;
    }
    void InitialiseInteraction(engine::Animator* animator) {
        // Data and holder are assigned before Initialise. The result is dropped, so a test that
        // cares about failure calls Initialise itself.
        interaction.interactionData = &data;
        interaction.toolHolderTransform = hand;
        interaction.Initialise(animator);
    }

    // The controllers of the game scene that the tools use.
    void StartControllers() {
        engine::GameObject* holder = engine::GameObject::Create("Scripts Holder");
        auto* texts = holder->AddComponent<Veltrane::FloatingTextController>();
        // Both controllers get their data before they are initialised, and the texts come up
        // before the tools controller whose style they hold.
        texts->floatingTextCases = {{Veltrane::UnlockableToolsController::kFloatingTextStyle, &toolText}};
        texts->Inititalise();
        auto* toolsController = holder->AddComponent<Veltrane::UnlockableToolsController>();
        toolsController->database = &tools;
        toolsController->Initialise();
    }

    static engine::ObjectTemplate MakeTool(const char* name) {
        // The builder runs on the root of each tool made from the template, so each starts at the
        // same offset, and one that is not zero lets a test tell a kept placement from a reset
        // one. Static, because the member initialisers below call it.
        return engine::ObjectTemplate(name, [](engine::GameObject& root) {
            root.transform()->setLocalPosition({0.1f, 0.2f, 0.3f});
            root.AddComponent<JournalTool>();
        });
    }

    engine::AnimatorController controller{"Character"};
    engine::AnimatorController plain{"No Work"};
    // Named like the slot it fills in the controller, while the other two clips carry the names of
    // their work.
    engine::AnimationClip baseSwing{"Interaction", 0.8f, true};
    engine::AnimationClip chopSwing{"Chopping", 0.8f, true};
    engine::AnimationClip mineSwing{"Mining", 1.0f, true};
    engine::ObjectTemplate axe = MakeTool("Axe");
    engine::ObjectTemplate pickaxe = MakeTool("Pickaxe");
    engine::Sprite pickaxeIcon{"Pickaxe Icon"};
    Veltrane::InteractionData data{"Interactions"};
    Veltrane::UnlockableTool pickaxeTool;
    Veltrane::UnlockableToolsDatabase tools{"Tools"};
    engine::ObjectTemplate toolText{
        "Tool Text", [](engine::GameObject& root) {
            // Text and icon are created as children of the root, so they live and go with the
            // floating text that refers to them.
            auto* style = root.AddComponent<Veltrane::UnlockableToolFloatingText>();
            style->textRef = engine::GameObject::Create("Text", root.transform())->AddComponent<engine::Text>();
            style->iconImage = engine::GameObject::Create("Icon", root.transform())->AddComponent<engine::Image>();
        }};
    engine::Transform* hand = nullptr;
    // Declared last and so destroyed first, while the data, clips and templates it points to still
    // exist.
    Veltrane::Interaction interaction;
};

}  // namespace testing_support
