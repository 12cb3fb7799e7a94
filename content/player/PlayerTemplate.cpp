#include "content/player/PlayerTemplate.h"

#include "content/ProjectLayers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerBehavior.h"
#include "game/player/PlayerHittableTrigger.h"
#include "game/player/PlayerHitting.h"
#include "game/tools/Interaction.h"

namespace content {

namespace {

using Controller = engine::AnimatorController;

// The work animation: a loop with one strike in the middle of each swing.
engine::AnimationClip& InteractionClip() {
    static engine::AnimationClip clip(PlayerTemplate::kInteractionClipName, PlayerTemplate::kSwingSeconds, true);
    if (clip.events().empty()) {
        engine::AnimationEvent strike;
        strike.time = PlayerTemplate::kStrikeSeconds;
        strike.functionName = Veltrane::PlayerAnimationHandler::kHitEvent;
        clip.AddEvent(strike);
    }
    return clip;
}

// The "Interactions" layer sits over the base layer, weightless until a work
// animation starts; the bool "Interaction" enters and leaves the swing, whose
// speed follows "Harvesting Multiplier".
Controller& ModelAnimator() {
    static Controller controller("Player Model");
    if (controller.layers.empty()) {
        controller.AddParameter(Veltrane::Interaction::kInteractionParameter, Controller::ParameterType::Bool);
        controller.AddFloatParameter(Veltrane::PlayerHitting::kHarvestingMultiplierParameter, 1.0f);
        controller.AddState(controller.AddLayer("Base Layer"), "Idle", nullptr);
        const int work = controller.AddLayer(Veltrane::Interaction::kLayerName, 0.0f);
        controller.AddState(work, "Empty", nullptr);
        controller.AddState(work, "Interaction", &InteractionClip());
        controller.SetSpeedParameter(work, "Interaction", Veltrane::PlayerHitting::kHarvestingMultiplierParameter);
        const std::string on = Veltrane::Interaction::kInteractionParameter;
        controller.AddTransition(work, "Empty", {"Interaction", {{on, Controller::ConditionMode::If}}});
        controller.AddTransition(work, "Interaction", {"Empty", {{on, Controller::ConditionMode::IfNot}}});
    }
    return controller;
}

void BuildHitting(engine::GameObject& root, Veltrane::PlayerBehavior& player) {
    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&ModelAnimator());
    player.modelAnimator = animator;
    player.animationHandler = model->AddComponent<Veltrane::PlayerAnimationHandler>();

    // On the player's own layer: transfer zones look for carriers on theirs.
    engine::GameObject* reach = engine::GameObject::Create("Hittable Trigger", root.transform());
    reach->setLayer(ProjectLayers::kPlayer);
    auto* sphere = reach->AddComponent<engine::SphereCollider>();
    sphere->setIsTrigger(true);
    sphere->setRadius(PlayerTemplate::kHittableReach);
    sphere->setCenter({0.0f, PlayerTemplate::kHeight * 0.5f, 0.0f});
    player.hittableTrigger = reach->AddComponent<Veltrane::PlayerHittableTrigger>();
}

}  // namespace

void PlayerTemplate::Build(engine::GameObject& root) {
    root.setTag("Player");
    root.setLayer(ProjectLayers::kPlayer);

    // Moved by its agent, never pushed by the simulation.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);

    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->setRadius(kRadius);
    capsule->setHeight(kHeight);
    capsule->setCenter({0.0f, kHeight * 0.5f, 0.0f});

    // Off until the world's mesh is built; the player switches it on then.
    root.AddComponent<engine::NavMeshAgent>()->setEnabled(false);
    BuildHitting(root, *root.AddComponent<Veltrane::PlayerBehavior>());
}

engine::ObjectTemplate& PlayerTemplate::Get() {
    static engine::ObjectTemplate playerTemplate{kName, &PlayerTemplate::Build};
    return playerTemplate;
}

}  // namespace content
