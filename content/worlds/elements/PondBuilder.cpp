#include "content/worlds/elements/PondBuilder.h"

#include "engine/core/Transform.h"

namespace content {

engine::GameObject* PondBuilder::Build(WorldBuilder& world, engine::Vector3 centre, engine::Vector2 waterSize,
                                       float shoreWidth) {
    engine::GameObject& pond = world.Group(kGroup);
    world.Walkable(pond, "Water", centre, waterSize, WorldBuilder::kWaterArea);

    // Four strips around the water rather than one slab under it: where areas
    // overlap the higher number wins, and the shore's is the higher.
    const float halfX = waterSize.x * 0.5f + shoreWidth * 0.5f;
    const float halfZ = waterSize.y * 0.5f + shoreWidth * 0.5f;
    const engine::Vector2 northSouth{waterSize.x + 2.0f * shoreWidth, shoreWidth};
    const engine::Vector2 eastWest{shoreWidth, waterSize.y};
    world.Walkable(pond, "Shore North", centre + engine::Vector3{0, 0, halfZ}, northSouth, WorldBuilder::kShoreArea);
    world.Walkable(pond, "Shore South", centre - engine::Vector3{0, 0, halfZ}, northSouth, WorldBuilder::kShoreArea);
    world.Walkable(pond, "Shore East", centre + engine::Vector3{halfX, 0, 0}, eastWest, WorldBuilder::kShoreArea);
    world.Walkable(pond, "Shore West", centre - engine::Vector3{halfX, 0, 0}, eastWest, WorldBuilder::kShoreArea);
    return &pond;
}

}  // namespace content
