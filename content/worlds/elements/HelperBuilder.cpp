/*
 * Builds a worker from its settings: a root with body, agent, state machine and behaviour, then a
 * model and an emote bubble hung under it. The animator controller and its work clip are made once
 * and shared by the workers, so changing either changes them all. The clip's strike event names
 * the graphics' hit event, and one bool moves the work layer in and out of that clip. The
 * behaviour has to exist before BuildModel and BuildEmote, which write into it.
 */
#include "content/worlds/elements/HelperBuilder.h"

#include "content/ProjectLayers.h"
#include "content/tools/ToolAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/tools/Interaction.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/HelperGraphics.h"
#include "game/workers/HelperStateMachine.h"

namespace content {

namespace {

using Veltrane::HelperBehavior;

engine::AnimationClip& InteractionClip() {
    static engine::AnimationClip clip(Veltrane::Interaction::kInteractionClipSlot, HelperBuilder::kSwingSeconds, true);
    // The clip outlives the call, so without this check a further call would add a second strike
    // to the same swing. At 0.4 of 0.8 seconds the strike falls halfway through.
    if (clip.events().empty()) {
        engine::AnimationEvent strike;
        strike.time = HelperBuilder::kStrikeSeconds;
        strike.functionName = Veltrane::HelperGraphics::kHitEvent;
        clip.AddEvent(strike);
    }
    return clip;
}

engine::AnimatorController& HelperAnimator() {
    static engine::AnimatorController controller("Helper Animator");
    // Filled on the first call only; otherwise the parameters, layers and states would be added
    // again for the next worker.
    if (controller.parameters.empty()) {
        using Type = engine::AnimatorController::ParameterType;
        controller.AddFloatParameter(HelperBehavior::kMovementMultiplierParameter, 0.0f);
        controller.AddParameter(HelperBehavior::kOpeningParameter, Type::Bool);
        controller.AddParameter(HelperBehavior::kSittingParameter, Type::Bool);
        controller.AddParameter(Veltrane::Interaction::kInteractionParameter, Type::Bool);
        const int base = controller.AddLayer("Base Layer");
        controller.AddState(base, "Idle", nullptr);
        const int work = controller.AddLayer(Veltrane::Interaction::kLayerName, 0.0f);
        controller.AddState(work, "Empty", nullptr);
        controller.AddState(work, "Interaction", &InteractionClip());
        const std::string on = Veltrane::Interaction::kInteractionParameter;
        using Mode = engine::AnimatorController::ConditionMode;
        // One bool drives both ways: true leads from Empty to Interaction, false leads back.
        controller.AddTransition(work, "Empty", {"Interaction", {{on, Mode::If}}});
        controller.AddTransition(work, "Interaction", {"Empty", {{on, Mode::IfNot}}});
    }
    return controller;
}

void BuildModel(engine::GameObject& root, HelperBehavior& helper) {
    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&HelperAnimator());
    auto* graphics = model->AddComponent<Veltrane::HelperGraphics>();
    graphics->animator = animator;
    engine::GameObject* hand = engine::GameObject::Create("Hand", model->transform());
    hand->transform()->setLocalPosition({0.3f, 0.9f, 0.2f});
    // Workers share the player's interaction data, so a change to it reaches them too.
    graphics->Interaction().interactionData = &ToolAssets::Get().playerInteractions;
    graphics->Interaction().toolHolderTransform = hand->transform();
    helper.defaultGraphics = graphics;
}

void BuildEmote(engine::GameObject& root, HelperBehavior& helper) {
    engine::GameObject* bubble = engine::GameObject::Create("Emote", root.transform());
    // The capsule's top is at 1.6, which leaves the bubble 0.8 above the worker's body.
    bubble->transform()->setLocalPosition({0.0f, 2.4f, 0.0f});
    bubble->AddComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    helper.emoteBehavior.canvasGroup = bubble->AddComponent<engine::CanvasGroup>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", bubble->transform());
    helper.emoteBehavior.emoteImage = icon->AddComponent<engine::Image>();
}

}  // namespace

engine::GameObject* HelperBuilder::Build(WorldBuilder& world, const HelperSettings& settings) {
    return Build(world.Group(kGroup).transform(), settings);
}

engine::GameObject* HelperBuilder::Build(engine::Transform* group, const HelperSettings& settings) {
    // A sibling of the worker, not a child: a child would move along with it, and the rest spot
    // would be lost.
    engine::GameObject* rest = engine::GameObject::Create("Rest " + settings.id, group);
    rest->transform()->setPosition(settings.restPoint);

    engine::GameObject* root = engine::GameObject::Create("Helper " + settings.id, group);
    root->transform()->setPosition(settings.restPoint);
    root->setLayer(ProjectLayers::kHelper);
    // Kinematic, so forces and gravity don't push the body about.
    root->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* body = root->AddComponent<engine::CapsuleCollider>();
    body->setRadius(0.35f);
    body->setHeight(1.6f);
    // Half the height, so the capsule stands on the root's origin and reaches from 0 to 1.6.
    body->setCenter({0.0f, 0.8f, 0.0f});
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->speed = kSpeed;
    agent->stoppingDistance = 0.1f;
    // Same as the capsule's radius; change both together to keep the agent's clearance matched to
    // the body.
    agent->radius = 0.35f;
    // Off until the worker's first walk: the mesh is not built when the
    // world wakes, and an agent placed then finds no mesh under it.
    agent->setEnabled(false);
    root->AddComponent<Veltrane::HelperStateMachine>();
    auto* helper = root->AddComponent<HelperBehavior>();
    helper->id = settings.id;
    helper->availableTasks = settings.tasks;
    helper->tasksDistance = settings.tasksDistance;
    helper->inventory.maxCapacity = settings.capacity;
    helper->customRestPoint = rest->transform();
    BuildModel(*root, *helper);
    BuildEmote(*root, *helper);
    return root;
}

}  // namespace content
