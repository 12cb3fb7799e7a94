#include "content/worlds/elements/RockBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace content {

engine::GameObject* RockBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    engine::GameObject* rock =
        engine::GameObject::Create("Rock " + std::to_string(group.transform()->childCount() + 1), group.transform());
    rock->transform()->setPosition(position);
    rock->setLayer(ProjectLayers::kHittable);
    auto* boulder = rock->AddComponent<engine::BoxCollider>();
    boulder->setSize({1.2f, 1.0f, 1.2f});
    boulder->setCenter({0.0f, 0.5f, 0.0f});
    return rock;
}

}  // namespace content
