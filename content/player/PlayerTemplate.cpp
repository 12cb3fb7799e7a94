/*
 * Assembles the player object and offers it as one shared template. Build prepares the root with
 * its body, capsule and agent, adds PlayerBehavior, then passes root and player to helpers that
 * hang child objects under the root and write pointers to their components into the player's
 * fields. PlayerBehavior therefore has to exist before the helpers that take it. The animation
 * clips and the animator controller are function-local statics, filled once and shared by the
 * players built from the template. Their events name the handler functions for strikes and
 * footsteps, which ties the animation's timing to the game's.
 */
#include "content/player/PlayerTemplate.h"

#include "content/ProjectLayers.h"
#include "content/tools/ToolAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fire/TorchSystem.h"
#include "game/fire/TorchTrigger.h"
#include "game/player/HealthBehavior.h"
#include "game/player/HealthbarBehaviour.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerBehavior.h"
#include "game/player/PlayerGraphics.h"
#include "game/player/PlayerHittableTrigger.h"
#include "game/player/PlayerHitting.h"
#include "game/player/PlayerResourcesTrigger.h"
#include "game/player/PlayerWaterDetector.h"
#include "game/tools/Interaction.h"
#include "game/world/WorldChangeRaftBehavior.h"

namespace content {

namespace {

using Veltrane::PlayerBehavior;

// In the model's space, so the tool holder moves and turns with the model.
constexpr engine::Vector3 kHand{0.35f, 1.0f, 0.2f};

// The work animation: a loop with one strike in the middle of each swing.
engine::AnimationClip& InteractionClip() {
    static engine::AnimationClip clip(PlayerTemplate::kInteractionClipName, PlayerTemplate::kSwingSeconds, true);
    // The clip outlives the call, so the event is added only while there is none. A second one
    // would make each swing strike twice.
    if (clip.events().empty()) {
        engine::AnimationEvent strike;
        // Seconds from the clip's start, not a share of its length: it must stay below
        // kSwingSeconds, and has to be changed along with it to keep the strike in mid-swing.
        strike.time = PlayerTemplate::kStrikeSeconds;
        strike.functionName = Veltrane::PlayerAnimationHandler::kHitEvent;
        clip.AddEvent(strike);
    }
    return clip;
}

// The run: a loop with a footstep under each foot.
engine::AnimationClip& RunClip() {
    static engine::AnimationClip clip("Run", PlayerTemplate::kRunCycleSeconds, true);
    if (clip.events().empty()) {
        for (float at : {0.25f, 0.75f}) {
            engine::AnimationEvent step;
            // The fractions become seconds here. They are half a cycle apart, also across the
            // loop's seam (0.75 to the next 0.25), so the steps sound evenly. A cycle of 0.8
            // seconds would put them at 0.2 and 0.6.
            step.time = PlayerTemplate::kRunCycleSeconds * at;
            step.functionName = Veltrane::PlayerAnimationHandler::kStepEvent;
            clip.AddEvent(step);
        }
    }
    return clip;
}

// Does not loop, unlike the other two clips: the animator plays it through once and then goes back
// to Idle.
engine::AnimationClip& WakeUpClip() {
    static engine::AnimationClip clip("Wake Up", PlayerTemplate::kWakeUpSeconds, false);
    return clip;
}

// The model's parameters, with the defaults the movement expects: nothing
// moving, nobody tired, hitting at full speed.
engine::AnimatorController& PlayerAnimator() {
    static engine::AnimatorController controller("Player Animator");
    // Parameters, layers, states and transitions are all added under this one check, so they are
    // set up together and just once.
    if (controller.parameters.empty()) {
        using Type = engine::AnimatorController::ParameterType;
        controller.AddParameter(PlayerBehavior::kRunParameter, Type::Bool);
        controller.AddParameter(PlayerBehavior::kFallingParameter, Type::Bool);
        controller.AddParameter(PlayerBehavior::kDieParameter, Type::Trigger);
        controller.AddParameter(Veltrane::PlayerGraphics::kWakeUpTrigger, Type::Trigger);
        controller.AddFloatParameter(PlayerBehavior::kMovementMultiplierParameter, 0.0f);
        controller.AddFloatParameter(PlayerBehavior::kSwimmingMultiplierParameter, 0.0f);
        // This multiplier scales the speed of the work swing below, so a default of 0 would freeze
        // the swing before its strike. The name must stay equal to the PlayerHitting constant used
        // there.
        controller.AddFloatParameter(PlayerBehavior::kHarvestingMultiplierParameter, 1.0f);
        controller.AddFloatParameter(PlayerBehavior::kTiredMultiplierParameter, 0.0f);
        controller.AddParameter(Veltrane::Interaction::kInteractionParameter, Type::Bool);
        const int base = controller.AddLayer("Base Layer");
        // Has no clip of its own; it is the state that running and waking up start from and return
        // to.
        controller.AddState(base, "Idle", nullptr);
        using Mode = engine::AnimatorController::ConditionMode;
        const std::string run = PlayerBehavior::kRunParameter;
        controller.AddState(base, "Run", &RunClip());
        // One bool drives both directions: the run starts when it is set and ends when it is
        // cleared, so the code has to keep it up to date rather than fire it once.
        controller.AddTransition(base, "Idle", {"Run", {{run, Mode::If}}});
        controller.AddTransition(base, "Run", {"Idle", {{run, Mode::IfNot}}});
        const std::string wake = Veltrane::PlayerGraphics::kWakeUpTrigger;
        controller.AddState(base, wake, &WakeUpClip());
        // The state and its trigger share one name. The way in starts at Idle only, so a trigger
        // set during a run has to wait until the player is idle again.
        controller.AddTransition(base, "Idle", {wake, {{wake, Mode::If}}});
        // No condition, just an exit time of 1.0, which is the clip's full length: the player gets
        // up completely before Idle takes over.
        controller.AddTransition(base, wake, {"Idle", {}, true, 1.0f});
        // Seated on the raft that carries the player to the next world.
        controller.AddState(base, Veltrane::WorldChangeRaftBehavior::kSittingState, nullptr);
        // The "Interactions" layer sits over the base layer, weightless until a
        // work animation starts; the bool "Interaction" enters and leaves the
        // swing, whose speed follows "Harvesting Multiplier".
        const int work = controller.AddLayer(Veltrane::Interaction::kLayerName, 0.0f);
        controller.AddState(work, "Empty", nullptr);
        controller.AddState(work, "Interaction", &InteractionClip());
        // The strike event is placed in clip time, so it speeds up with the swing: at a multiplier
        // of 2 a swing takes half of kSwingSeconds and the strike comes in half of kStrikeSeconds.
        controller.SetSpeedParameter(work, "Interaction", Veltrane::PlayerHitting::kHarvestingMultiplierParameter);
        const std::string on = Veltrane::Interaction::kInteractionParameter;
        // Work is held by a bool as well: the looping swing repeats, one strike per round, until
        // the parameter is cleared.
        controller.AddTransition(work, "Empty", {"Interaction", {{on, Mode::If}}});
        controller.AddTransition(work, "Interaction", {"Empty", {{on, Mode::IfNot}}});
    }
    return controller;
}

engine::GameObject* Child(engine::GameObject& root, const char* name) {
    return engine::GameObject::Create(name, root.transform());
}

engine::ParticleSystem* Particles(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    return particles;
}

// Puts the animated part of the player on a child, so the model can be moved, for instance sunk in
// water, without moving the root that carries the body, the capsule and the agent.
void BuildModel(engine::GameObject& root, PlayerBehavior& player) {
    engine::GameObject* model = Child(root, "Model");
    auto* animator = model->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&PlayerAnimator());
    auto* graphics = model->AddComponent<Veltrane::PlayerGraphics>();
    graphics->animator = animator;
    player.modelAnimator = animator;
    // Must be on the same object as the animator, since animation events are delivered to the
    // components there. On the root it would miss the strikes and the footsteps.
    player.animationHandler = model->AddComponent<Veltrane::PlayerAnimationHandler>();
    // The right hand, where tools are held while the player works.
    engine::GameObject* hand = engine::GameObject::Create("Hand", model->transform());
    hand->transform()->setLocalPosition(kHand);
    // Only the address is kept, so the tool assets have to outlive the player. The holder set next
    // is the hand made above.
    player.Interaction().interactionData = &ToolAssets::Get().playerInteractions;
    player.Interaction().toolHolderTransform = hand->transform();
    graphics->dust = Particles(*model, "Dust");
    graphics->dust->emission.rateOverDistanceMultiplier = PlayerTemplate::kDustPerMetre;
    // No dust standing still, all of it at full speed.
    graphics->dustEmissionCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    graphics->waterTrail = Particles(*model, "Water Trail");
    // Swimming in deep water sinks the body to its shoulders.
    graphics->nearShoreSubmersionCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, PlayerTemplate::kSwimDepth}});
    // One material for every body built here: a change made to the material itself, rather than to
    // a renderer, shows on all of them.
    static engine::Material bodyMaterial("Player Body");
    auto* body = engine::GameObject::Create("Body", model->transform())->AddComponent<engine::MeshRenderer>();
    body->setSharedMaterial(&bodyMaterial);
    graphics->bodyRenderer = body;
    graphics->flashOnHit = true;
    player.playerGraphics = graphics;
}

void BuildWaterDetector(engine::GameObject& root, PlayerBehavior& player) {
    engine::GameObject* object = Child(root, "Water Detector");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->loop = true;
    // The loop starts silent; water is heard only once something raises the volume of this source,
    // which the detector's audio helper receives below.
    source->setVolume(0.0f);
    auto* detector = object->AddComponent<Veltrane::PlayerWaterDetector>();
    detector->waterAudioHelper.customAudioSource = source;
    player.waterDetector = detector;
}

// A meter with its bar over the player's head: a small world-space canvas
// whose group fades, with the trailing mask under the fill and a text.
Veltrane::HealthBehavior* BuildMeter(engine::GameObject& root, const char* name, float barHeight,
                                     engine::Color colour) {
    // The meter and its bar are separate objects, so the bar can be moved, faded or hidden without
    // touching the component that keeps the value.
    engine::GameObject* meterObject = Child(root, name);
    auto* meter = meterObject->AddComponent<Veltrane::HealthBehavior>();

    engine::GameObject* barObject = Child(*meterObject, "Bar");
    // On a world-space canvas these sizes are in world units, scaled by the transform, not in
    // screen pixels.
    engine::RectTransform::Of(*barObject)->setSizeDelta({PlayerTemplate::kBarWidth, PlayerTemplate::kBarThickness});
    barObject->AddComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    auto* bar = barObject->AddComponent<Veltrane::HealthbarBehaviour>();
    bar->healthBarTransform = barObject->transform();
    bar->healthbarOffset = {0.0f, barHeight, 0.0f};
    bar->standartHealthbarColor = colour;
    bar->healthBarCanvasGroup = barObject->AddComponent<engine::CanvasGroup>();
    // Makes a bar image that fills horizontally and starts full. The object's pointer is captured
    // by value, and the lambda is used only within this function.
    auto filled = [barObject](const char* imageName) {
        engine::GameObject* object = engine::GameObject::Create(imageName, barObject->transform());
        // The result is dropped on purpose: the call is there to give the object its RectTransform
        // before a graphic is added.
        engine::RectTransform::Of(*object);
        auto* image = object->AddComponent<engine::Image>();
        image->setType(engine::Image::Type::Filled);
        image->setFillMethod(engine::Image::FillMethod::Horizontal);
        image->setFillAmount(1.0f);
        return image;
    };
    // The order matters: later siblings are drawn on top, so the fill covers the mask and the mask
    // shows only where it is the longer of the two.
    bar->maskFillImage = filled("Mask");
    bar->healthFillImage = filled("Fill");
    engine::GameObject* text = engine::GameObject::Create("Text", barObject->transform());
    engine::RectTransform::Of(*text);
    bar->healthText = text->AddComponent<engine::Text>();
    meter->healthbar = bar;
    return meter;
}

// The torch the player carries: its light and the area it lights, both out
// until a light is asked for.
void BuildTorch(engine::GameObject& root) {
    // The torch system stays on an active parent while its light and its trigger are children that
    // start inactive, so it can switch them on itself.
    auto* torch = Child(root, "Torch")->AddComponent<Veltrane::TorchSystem>();
    torch->FreeChance = PlayerTemplate::kFreeTorchLights;
    engine::GameObject* light = Child(*torch->gameObject(), "Torch Light");
    light->transform()->setLocalPosition({0.0f, PlayerTemplate::kHeight, 0.0f});
    auto* lamp = light->AddComponent<engine::Light>();
    lamp->type = engine::Light::Type::Point;
    // The same reach sets the trigger's radius below, so what is lit and what counts as lit stay
    // in step. Change them together.
    lamp->range = PlayerTemplate::kTorchReach;
    light->SetActive(false);
    torch->targetLight = light;
    engine::GameObject* trigger = Child(*torch->gameObject(), "Torch Trigger");
    auto* area = trigger->AddComponent<engine::SphereCollider>();
    area->setIsTrigger(true);
    area->setRadius(PlayerTemplate::kTorchReach);
    trigger->AddComponent<Veltrane::TorchTrigger>();
    trigger->SetActive(false);
    torch->Trigger = trigger;
}

// Gives the player a trigger sphere for things within striking distance, separate from the solid
// capsule, so the reach can be tuned without changing how the player collides.
void BuildReach(engine::GameObject& root, PlayerBehavior& player) {
    // On the player's own layer: transfer zones look for carriers on theirs.
    engine::GameObject* reach = engine::GameObject::Create("Hittable Trigger", root.transform());
    // A child does not take over its parent's layer. The root is on kCharacter, so the layer has
    // to be set here.
    reach->setLayer(ProjectLayers::kPlayer);
    auto* sphere = reach->AddComponent<engine::SphereCollider>();
    sphere->setIsTrigger(true);
    sphere->setRadius(PlayerTemplate::kHittableReach);
    // Centred at half the player's height, so the reach extends equally above and below the middle
    // of the body.
    sphere->setCenter({0.0f, PlayerTemplate::kHeight * 0.5f, 0.0f});
    player.hittableTrigger = reach->AddComponent<Veltrane::PlayerHittableTrigger>();
}

// Built like the reach above, but with its own radius and height, so picking up and hitting can be
// tuned apart.
void BuildPickUpReach(engine::GameObject& root, PlayerBehavior& player) {
    // Low over the ground, where the drops lie.
    engine::GameObject* reach = engine::GameObject::Create("Resources Trigger", root.transform());
    reach->setLayer(ProjectLayers::kPlayer);
    auto* sphere = reach->AddComponent<engine::SphereCollider>();
    sphere->setIsTrigger(true);
    sphere->setRadius(PlayerTemplate::kPickUpReach);
    sphere->setCenter({0.0f, PlayerTemplate::kPickUpReachHeight, 0.0f});
    player.resourcesTrigger = reach->AddComponent<Veltrane::PlayerResourcesTrigger>();
}

}  // namespace

void PlayerTemplate::Build(engine::GameObject& root) {
    root.setTag("Player");
    // Transfer zones take the player's body as a carrier on this layer.
    root.setLayer(ProjectLayers::kCharacter);

    // Moved directly and held on the mesh by its agent, never pushed by the
    // simulation.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);

    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->setRadius(kRadius);
    capsule->setHeight(kHeight);
    // Raised by half its height, so the capsule's foot is at the root's origin: a height of 2
    // would give a centre at 1 and a span from 0 to 2. The root's position is thus the point on
    // the ground.
    capsule->setCenter({0.0f, kHeight * 0.5f, 0.0f});

    // Off until the world's mesh is built; the player switches it on then.
    root.AddComponent<engine::NavMeshAgent>()->setEnabled(false);
    // Added before the helper calls below, which write into it. Until the last of them has run,
    // some of its pointers are not set yet, so nothing here may use the finished player earlier.
    auto* player = root.AddComponent<PlayerBehavior>();
    player->characterCollider = capsule;

    player->healthBehavior = BuildMeter(root, "Health", kHealthBarHeight, engine::Color::green());
    // Both meters get the same bar height over the head and differ in colour: green for health,
    // cyan for swimming energy.
    player->swimmingEnergyBehavior = BuildMeter(root, "Swimming Energy", kHealthBarHeight, engine::Color::cyan());
    BuildWaterDetector(root, *player);
    BuildTorch(root);
    BuildModel(root, *player);
    BuildReach(root, *player);
    engine::GameObject* destination = Child(root, "Resource Destination");
    // One unit above the root and a child of it, so the target moves along with the player while
    // something is on its way there.
    destination->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});
    player->resourceDestination = destination->transform();
    BuildPickUpReach(root, *player);
    // The falling effects hang on the root, not on the model, so sinking the model in water does
    // not move them.
    player->fallingParticle = Particles(root, "Falling Particle");
    player->waterFallingParticle = Particles(root, "Water Falling Particle");
}

// The template holds the name and the address of Build, not a finished player. Being static, it
// stays valid for whoever keeps the reference.
engine::ObjectTemplate& PlayerTemplate::Get() {
    static engine::ObjectTemplate playerTemplate{kName, &PlayerTemplate::Build};
    return playerTemplate;
}

}  // namespace content
