/*
 * Hands out one object template per currency type, in two families: drops that lie on the ground
 * and icons that fly. A template is built on the first request and kept in a map of the single
 * shared instance, which owns it. Callers get a plain pointer that they must not delete, or null
 * for a kind without a template.
 */
#include "content/game/ResourceTemplates.h"

#include <string>

#include "content/ProjectLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/drops/ResourceDropBehavior.h"

namespace content {

using Veltrane::CurrencyType;

bool ResourceTemplates::HasTemplates(CurrencyType type) {
    return type == CurrencyType::Wood || type == CurrencyType::Stone || type == CurrencyType::Fiber ||
        type == CurrencyType::Berries || type == CurrencyType::Fish;
}

// The kind is checked before the map is touched, so an unsupported one leaves no empty entry
// behind.
engine::ObjectTemplate* ResourceTemplates::Drop(CurrencyType type) {
    if (!HasTemplates(type)) return nullptr;
    // Indexing adds a null entry for a new kind, and the reference lets the code below fill it in
    // place. Later calls find it filled and return the same template.
    auto& slot = drops[type];
    if (!slot)
        slot = std::make_unique<engine::ObjectTemplate>(
            Veltrane::ToString(type) + " Drop", [type](engine::GameObject& root) {
                root.setLayer(ProjectLayers::kResource);
                auto* drop = root.AddComponent<Veltrane::ResourceDropBehavior>();
                drop->currencyType = type;
                drop->verticalOffset = kDropVerticalOffset;
                auto* collider = root.AddComponent<engine::SphereCollider>();
                collider->setRadius(kDropPickRadius);
                // A trigger reports overlaps without blocking whoever walks through it.
                collider->setIsTrigger(true);
            });
    return slot.get();
}

// Wider than HasTemplates: for Coins, Flying returns a template while Drop returns null.
bool ResourceTemplates::HasFlyingTemplate(CurrencyType type) {
    // Coins pay for buildings and planks come out of the sawmill: both fly
    // through the buildings' zones without ever lying on the ground.
    return HasTemplates(type) || type == CurrencyType::Coins || type == CurrencyType::Planks;
}

engine::ObjectTemplate* ResourceTemplates::Flying(CurrencyType type) {
    if (!HasFlyingTemplate(type)) return nullptr;
    auto& slot = flyings[type];
    if (!slot)
        slot = std::make_unique<engine::ObjectTemplate>(
            Veltrane::ToString(type) + " Flying", [type](engine::GameObject& root) {
                root.AddComponent<Veltrane::FlyingResourceBehavior>()->resourceType = type;
            });
    return slot.get();
}

ResourceTemplates& ResourceTemplates::Get() {
    static ResourceTemplates templates;
    return templates;
}

}  // namespace content
