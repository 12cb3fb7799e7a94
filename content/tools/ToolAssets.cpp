/*
 * Builds, on the first call of Get, the table that pairs each kind of work with a swing, a held
 * tool and an icon. AddWork makes the three, leaves them in tools, which owns them, and returns an
 * entry that points at them. AddFishing takes such an entry and extends its swing and replaces its
 * prefab. The constructor gathers the entries first, because the unlockable pickaxe then borrows
 * its icon from them.
 */
#include "content/tools/ToolAssets.h"

#include <string>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/fishing/FishingRodToolBehavior.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/tools/HammerToolBehavior.h"
#include "game/tools/ToolBehavior.h"

namespace content {

namespace {

using Veltrane::InteractionAnimationType;

// The hand holds a tool by its grip, the head a little ahead of it.
constexpr engine::Vector3 kGrip{0.0f, 0.1f, 0.05f};
// Measured from the tool's root, which itself sits at kGrip: without rotation or scale the head is
// 0.1 + 0.45 = 0.55 above the root's parent.
constexpr engine::Vector3 kHammerHead{0.0f, 0.45f, 0.0f};

void BuildTool(engine::GameObject& root) { root.AddComponent<Veltrane::ToolBehavior>(); }

void BuildHammer(engine::GameObject& root) {
    auto* hammer = root.AddComponent<Veltrane::HammerToolBehavior>();
    engine::GameObject* head = engine::GameObject::Create("Head", root.transform());
    head->transform()->setLocalPosition(kHammerHead);
    hammer->hitParticleSpawnPoint = head->transform();
    // A child of the root, not of the head; the behaviour gets the head's transform separately as
    // the spawn point.
    engine::GameObject* puff = engine::GameObject::Create("Hit Particle", root.transform());
    hammer->hitParticleSystem = puff->AddComponent<engine::ParticleSystem>();
}

// The rod's tip, where its line starts; the float hangs beside it until a
// cast lets it go.
constexpr engine::Vector3 kRodTip{0.0f, 1.6f, 0.3f};

void BuildFishingRod(engine::GameObject& root) {
    auto* rod = root.AddComponent<Veltrane::FishingRodToolBehavior>();
    engine::GameObject* tip = engine::GameObject::Create("Tip", root.transform());
    tip->transform()->setLocalPosition(kRodTip);
    rod->lineStartPoint = tip->transform();
    // A sibling of the tip at the same spot, not its child, so moving the float leaves the line's
    // start in place.
    engine::GameObject* bobber = engine::GameObject::Create("Float", root.transform());
    bobber->transform()->setLocalPosition(kRodTip);
    rod->fishingFloat = bobber->transform();
    rod->lineRenderer = root.AddComponent<engine::LineRenderer>();
}

}  // namespace

// The catch serves as the strike of an ordinary work entry. With 1.6, 0.4 and 1.3 the float is
// enabled at 0.4 s, the hit falls at 1.3 s and the float is disabled at 1.35 s, still within the
// 1.6 s swing.
Veltrane::InteractionAnimationData ToolAssets::AddFishing(float swingSeconds, float castSeconds, float catchSeconds) {
    Veltrane::InteractionAnimationData data =
        AddWork(InteractionAnimationType::Fishing, "Fishing Rod", swingSeconds, catchSeconds);
    // AddWork has just pushed the rod, so it is the last element; the reference holds only until
    // tools grows again.
    Tool& rod = tools.back();
    // The cast lets the float down; it comes up with the catch.
    engine::AnimationEvent cast;
    cast.time = castSeconds;
    cast.functionName = Veltrane::PlayerAnimationHandler::kCustomEvent;
    cast.stringParameter = Veltrane::FishingRodToolBehavior::EVENT_ENABLE_FISHING_FLOAT;
    rod.swing->AddEvent(cast);
    engine::AnimationEvent reel;
    reel.time = catchSeconds + 0.05f;
    reel.functionName = Veltrane::PlayerAnimationHandler::kCustomEvent;
    reel.stringParameter = Veltrane::FishingRodToolBehavior::EVENT_DISABLE_FISHING_FLOAT;
    rod.swing->AddEvent(reel);
    rod.prefab = std::make_unique<engine::ObjectTemplate>("Fishing Rod", [](engine::GameObject& root) {
        root.transform()->setLocalPosition(kGrip);
        BuildFishingRod(root);
    });
    // The assignment above destroyed the prefab AddWork made, so the entry must be pointed at the
    // new one. Its clip and icon are still the same objects.
    data.toolBehaviorPrefab = rod.prefab.get();
    return data;
}

Veltrane::InteractionAnimationData ToolAssets::AddWork(InteractionAnimationType type, const char* toolName,
                                                       float swingSeconds, float strikeSeconds, bool hammer) {
    Tool tool;
    tool.swing = std::make_unique<engine::AnimationClip>(std::string(Veltrane::ToString(type)), swingSeconds, true);
    engine::AnimationEvent strike;
    strike.time = strikeSeconds;
    strike.functionName = Veltrane::PlayerAnimationHandler::kHitEvent;
    tool.swing->AddEvent(strike);
    // The flag is captured by value because the template keeps the function after this call has
    // returned.
    tool.prefab = std::make_unique<engine::ObjectTemplate>(toolName, [hammer](engine::GameObject& root) {
        root.transform()->setLocalPosition(kGrip);
        if (hammer)
            BuildHammer(root);
        else
            BuildTool(root);
    });
    tool.icon = std::make_unique<engine::Sprite>(std::string(toolName) + " Icon");

    Veltrane::InteractionAnimationData data;
    data.animationType = type;
    data.animationClip = tool.swing.get();
    data.toolBehaviorPrefab = tool.prefab.get();
    data.interactionIcon = tool.icon.get();
    // Moving the tool hands over its unique_ptrs but leaves the objects where they are, so the
    // pointers in data stay valid, also when the vector reallocates. They are taken before the
    // move, which empties tool.
    tools.push_back(std::move(tool));
    return data;
}

ToolAssets::ToolAssets() {
    playerInteractions.animationsData = {
        AddWork(InteractionAnimationType::Chopping, "Axe", 0.8f, 0.4f),
        AddWork(InteractionAnimationType::Mining, "Pickaxe", 1.0f, 0.55f),
        AddWork(InteractionAnimationType::Cutting, "Sickle", 0.6f, 0.3f),
        AddWork(InteractionAnimationType::Building, "Hammer", 0.7f, 0.35f, true),
        AddWork(InteractionAnimationType::Digging, "Shovel", 1.0f, 0.6f),
        AddFishing(1.6f, 0.4f, 1.3f),
    };
    // Shaking, pulling and the rest are done bare-handed with the base swing.
    playerInteractions.defaultAnimationData.animationType = InteractionAnimationType::Default;

    Veltrane::UnlockableTool pickaxe;
    pickaxe.toolType = InteractionAnimationType::Mining;
    pickaxe.customName = "Pickaxe";
    // The icon is shared with the Mining entry, not made anew; without such an entry it would keep
    // its default.
    for (const Veltrane::InteractionAnimationData& work : playerInteractions.animationsData)
        if (work.animationType == pickaxe.toolType) pickaxe.icon = work.interactionIcon;
    // The shovel is at hand from the start: no mission hands tools out yet
    // without a tap on its reward screen, and the clearing's mounds are dug
    // on the main road.
    unlockableTools.unlockableTools = {pickaxe};
}

ToolAssets& ToolAssets::Get() {
    static ToolAssets assets;
    return assets;
}

}  // namespace content
