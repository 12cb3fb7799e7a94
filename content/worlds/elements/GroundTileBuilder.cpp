#include "content/worlds/elements/GroundTileBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace content {

engine::GameObject* GroundTileBuilder::Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size) {
    engine::GameObject& group = world.Group(kGroup);
    const std::string name = "Ground Tile " + std::to_string(group.transform()->childCount() + 1);
    engine::GameObject* tile = world.Walkable(group, name, centreOnTop, size, WorldBuilder::kGroundArea);
    tile->setLayer(ProjectLayers::kGround);
    tile->AddComponent<engine::BoxCollider>()->setSize({size.x, WorldBuilder::kSlabThickness, size.y});
    tile->SetActive(false);
    return tile;
}

}  // namespace content
