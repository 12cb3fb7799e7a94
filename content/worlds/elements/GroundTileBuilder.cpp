/*
 * Builds a tile in its locked state: a root holding the ground slab and the fence, which the tile
 * behaviour keeps as its opened and closed visuals. The chain takes that behaviour as the thing it
 * unlocks, and UnlockChainBuilder then sets the chain up from the given settings.
 */
#include "content/worlds/elements/GroundTileBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace content {

GroundTileBuilder::Tile GroundTileBuilder::Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size,
                                                 const UnlockChainSettings& unlock) {
    engine::GameObject& group = world.Group(kGroup);
    const std::string name = "Ground Tile " + std::to_string(group.transform()->childCount() + 1);
    engine::GameObject* root = engine::GameObject::Create(name, group.transform());
    root->transform()->setPosition(centreOnTop);

    engine::GameObject* ground = world.Walkable(*root, "Ground", centreOnTop, size, WorldBuilder::kGroundArea);
    ground->setLayer(ProjectLayers::kGround);
    ground->AddComponent<engine::BoxCollider>()->setSize({size.x, WorldBuilder::kSlabThickness, size.y});
    // Only the slab is switched off; the root stays active, and with it the fence and the chain.
    ground->SetActive(false);
    engine::GameObject* fence = engine::GameObject::Create("Fence", root->transform());
    fence->transform()->setPosition(centreOnTop);

    auto* tile = root->AddComponent<Veltrane::GroundTileBehavior>();
    tile->openedVisuals = ground;
    tile->closedVisuals = fence;
    auto* chain = root->AddComponent<Veltrane::GroundTileComplexBehavior>();
    chain->unlockable = tile;
    UnlockChainBuilder::Build(*root, *chain, unlock);
    return {tile, chain};
}

}  // namespace content
