#include "content/worlds/elements/BuildingPlotBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace content {

engine::GameObject* BuildingPlotBuilder::Build(WorldBuilder& world, const std::string& name, engine::Vector3 position,
                                               engine::Vector2 size) {
    engine::GameObject* plot = engine::GameObject::Create(name, world.Group(kGroup).transform());
    plot->transform()->setPosition(position);
    plot->setLayer(ProjectLayers::kInteractableObject);
    auto* area = plot->AddComponent<engine::BoxCollider>();
    area->setIsTrigger(true);
    area->setSize({size.x, 2.0f, size.y});
    area->setCenter({0.0f, 1.0f, 0.0f});
    return plot;
}

}  // namespace content
