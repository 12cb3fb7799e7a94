/*
 * Builds a walkable slab and gives it a box collider of the same size.
 */
#include "content/worlds/elements/GroundBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/physics/BoxCollider.h"

namespace content {

engine::GameObject* GroundBuilder::Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size) {
    engine::GameObject* ground =
        world.Walkable(world.Group(kGroup), "Ground", centreOnTop, size, WorldBuilder::kGroundArea);
    ground->setLayer(ProjectLayers::kGround);
    // The size's y is the depth along z; the slab's thickness is the height.
    ground->AddComponent<engine::BoxCollider>()->setSize({size.x, WorldBuilder::kSlabThickness, size.y});
    return ground;
}

}  // namespace content
