/*
 * Builds the steps of an unlock chain and returns the components that the Build template stores in
 * the chain. A step is an object under the chain's object, placed in world space, with a collider
 * to walk into or to hit and a canvas from WorldCanvas above it. The component on the step then
 * receives pointers to these parts. The price and the number of hits are not handled here: the
 * template sets them on the chain itself.
 */
#include "content/worlds/elements/UnlockChainBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/ResourcesCanvas.h"
#include "game/zones/ResourceTakingPointBehavior.h"

namespace content {

namespace {

// A world canvas above a point, shown only from close by.
engine::GameObject* WorldCanvas(engine::GameObject& point, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, point.transform());
    engine::RectTransform::Of(*object);
    // A local offset, so the canvas stays 2.5 above its point wherever the point is placed.
    object->transform()->setLocalPosition({0.0f, 2.5f, 0.0f});
    object->AddComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    return object;
}

}  // namespace

// Inside the class the plain name PurchasePoint means this method, so the component type needs its
// namespace in front.
Veltrane::PurchasePoint* UnlockChainBuilder::PurchasePoint(engine::GameObject& parent, engine::Vector3 position) {
    engine::GameObject* point = engine::GameObject::Create("Purchase Point", parent.transform());
    point->transform()->setPosition(position);

    // The trigger and the zone behaviour share a child of their own, apart from the purchase
    // component on the point.
    engine::GameObject* zoneObject = engine::GameObject::Create("Taking Zone", point->transform());
    auto* trigger = zoneObject->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize(kZoneSize);
    // Half the height, so the zone reaches from the point's ground level up to 2.
    trigger->setCenter({0.0f, kZoneSize.y * 0.5f, 0.0f});
    auto* zone = zoneObject->AddComponent<Veltrane::ResourceTakingPointBehavior>();

    engine::GameObject* canvasObject = WorldCanvas(*point, "Cost Canvas");
    auto* canvas = canvasObject->AddComponent<Veltrane::ResourcesCanvas>();

    // Added once the zone and the canvas exist, as it takes the addresses of both.
    auto* purchase = point->AddComponent<Veltrane::PurchasePoint>();
    purchase->resourceTakingPoint = zone;
    purchase->resourceCanvas = canvas;
    return purchase;
}

Veltrane::ConstructionPointBehavior* UnlockChainBuilder::ConstructionPoint(engine::GameObject& parent,
                                                                           engine::Vector3 position) {
    engine::GameObject* point = engine::GameObject::Create("Construction Point", parent.transform());
    point->transform()->setPosition(position);
    point->setLayer(ProjectLayers::kHittable);
    // Left solid, unlike the taking zone: this box is there to be hit, not walked into. Its centre
    // at half its height of 1.0 stands it on the ground.
    auto* scaffold = point->AddComponent<engine::BoxCollider>();
    scaffold->setSize({1.2f, 1.0f, 1.2f});
    scaffold->setCenter({0.0f, 0.5f, 0.0f});

    engine::GameObject* canvasObject = WorldCanvas(*point, "Progress Canvas");
    // The text and the icon are separate children of the canvas, so each has a rect of its own to
    // be laid out by.
    engine::GameObject* textObject = engine::GameObject::Create("Progress", canvasObject->transform());
    engine::RectTransform::Of(*textObject);
    engine::GameObject* iconObject = engine::GameObject::Create("Work Icon", canvasObject->transform());
    engine::RectTransform::Of(*iconObject);

    auto* construction = point->AddComponent<Veltrane::ConstructionPointBehavior>();
    construction->interactionAnimationType = Veltrane::InteractionAnimationType::Building;
    // WorldCanvas returns the object, so the component is looked up again; it is there because
    // WorldCanvas has just added it.
    construction->canvas = canvasObject->GetComponent<engine::Canvas>();
    construction->progressText = textObject->AddComponent<engine::Text>();
    construction->constructionIconImage = iconObject->AddComponent<engine::Image>();
    return construction;
}

}  // namespace content
