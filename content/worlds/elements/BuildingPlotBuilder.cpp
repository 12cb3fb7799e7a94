/*
 * Lays out a building plot in two stages: a trigger area on the ground and, in the longer
 * overload, a site under it with closed and opened visuals, a building and its unlock chain. The
 * parts are wired in order of need: the chain takes the building as its target, then the placement
 * helper takes the chain. The opened half starts inactive, so a plot begins closed.
 */
#include "content/worlds/elements/BuildingPlotBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/drops/PlacementHelper.h"

namespace content {

engine::GameObject* BuildingPlotBuilder::Build(WorldBuilder& world, const std::string& name, engine::Vector3 position,
                                               engine::Vector2 size) {
    engine::GameObject* plot = engine::GameObject::Create(name, world.Group(kGroup).transform());
    plot->transform()->setPosition(position);
    plot->setLayer(ProjectLayers::kInteractableObject);
    auto* area = plot->AddComponent<engine::BoxCollider>();
    area->setIsTrigger(true);
    // 2 high and centred 1 up, the box reaches from the plot's own height to 2 above it.
    area->setSize({size.x, 2.0f, size.y});
    area->setCenter({0.0f, 1.0f, 0.0f});
    return plot;
}

BuildingPlotBuilder::Plot BuildingPlotBuilder::Build(WorldBuilder& world, const std::string& name,
                                                     engine::Vector3 position, engine::Vector2 size,
                                                     const UnlockChainSettings& unlock,
                                                     Veltrane::GroundTileBehavior* tile,
                                                     const BuildingMaker& makeBuilding) {
    engine::GameObject* plot = Build(world, name, position, size);
    // DemoWorkersBuilder finds the site by this exact name, so a changed suffix there or here
    // leaves its workers without a linked building.
    engine::GameObject* site = engine::GameObject::Create(name + " Building", plot->transform());
    site->transform()->setPosition(position);

    engine::GameObject* closed = engine::GameObject::Create("Stakes", site->transform());
    closed->transform()->setPosition(position);
    engine::GameObject* opened = engine::GameObject::Create("Building", site->transform());
    opened->transform()->setPosition(position);
    auto* walls = opened->AddComponent<engine::BoxCollider>();
    // Solid, unlike the plot's trigger, and a tenth of the size in from each edge: a 5 by 4 plot
    // gets walls of 4 by 3.2.
    walls->setSize({size.x * 0.8f, 2.0f, size.y * 0.8f});
    walls->setCenter({0.0f, 1.0f, 0.0f});
    // Off before the maker runs, so whatever it puts under `opened` starts hidden too.
    opened->SetActive(false);

    // An empty maker tests false and gives the plain building. A maker must not return null, as
    // its result is dereferenced at once.
    Veltrane::BuildingBehavior* building =
        makeBuilding ? makeBuilding(*site, *opened) : site->AddComponent<Veltrane::BuildingBehavior>();
    building->openedVisuals = opened;
    building->closedVisuals = closed;
    auto* chain = site->AddComponent<Veltrane::BuildingComplexBehavior>();
    chain->unlockable = building;
    UnlockChainBuilder::Build(*site, *chain, unlock);
    // A storage building answers the ground too; the chain is what opens, and
    // it opens the building when paid.
    auto* placement = site->AddComponent<Veltrane::PlacementHelper>();
    // Null when the caller names no tile.
    placement->tileBehavior = tile;
    placement->openable = chain;
    return {plot, building, chain};
}

}  // namespace content
