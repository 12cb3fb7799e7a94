/*
 * Builds four kinds of purchasable building on a common kind of site. MakeSite lays out the site
 * object with its closed and opened visuals, the building component, the unlock chain and the
 * placement helper. The public methods then hang their own content under the opened child, which
 * MakeSite hands back through its last parameter. That child starts inactive, so what is put under
 * it is inactive too until the child is switched on.
 */
#include "content/worlds/elements/SpecialBuildingBuilder.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/drops/PlacementHelper.h"

namespace content {

namespace {

// The site of a building: its stakes while closed, its look once open
// (inactive until then), the building and its chain, opened by its
// placement helper on the frame after it wakes.
template <class Building>
SpecialBuildingBuilder::Site<Building> MakeSite(WorldBuilder& world, const std::string& name, engine::Vector3 position,
                                                const UnlockChainSettings& unlock, engine::GameObject*& opened) {
    engine::GameObject* site =
        engine::GameObject::Create(name, world.Group(SpecialBuildingBuilder::kGroup).transform());
    site->transform()->setPosition(position);
    engine::GameObject* closed = engine::GameObject::Create("Stakes", site->transform());
    closed->transform()->setPosition(position);
    opened = engine::GameObject::Create(name + " Look", site->transform());
    opened->transform()->setPosition(position);
    // Switched off before the caller adds anything, so the tent, hull, steps or deck come in under
    // an inactive parent.
    opened->SetActive(false);

    auto* building = site->AddComponent<Building>();
    building->openedVisuals = opened;
    building->closedVisuals = closed;
    auto* chain = site->AddComponent<Veltrane::BuildingComplexBehavior>();
    chain->unlockable = building;
    // The purchase and construction points go under the site and not under the look, so they are
    // not switched off while the look is.
    UnlockChainBuilder::Build(*site, *chain, unlock);
    site->AddComponent<Veltrane::PlacementHelper>();
    return {building, chain};
}

}  // namespace

SpecialBuildingBuilder::Site<Veltrane::TentBuilding> SpecialBuildingBuilder::Tent(WorldBuilder& world,
                                                                                  Veltrane::SubworldEntrance& entrance,
                                                                                  const UnlockChainSettings& unlock) {
    engine::GameObject* opened = nullptr;
    // The site takes its position from the door once, here, so the entrance must already stand
    // where it belongs.
    auto site = MakeSite<Veltrane::TentBuilding>(world, "Tent", entrance.transform()->position(), unlock, opened);
    site.building->entrance = &entrance;
    // Only a look: nothing may stand between the player and the door.
    engine::GameObject::Create("Tent Canvas", opened->transform());
    return site;
}

SpecialBuildingBuilder::Site<Veltrane::RowboatBuilding> SpecialBuildingBuilder::Rowboat(
    WorldBuilder& world, engine::Vector3 mooring, float yaw, const UnlockChainSettings& unlock) {
    engine::GameObject* opened = nullptr;
    auto site = MakeSite<Veltrane::RowboatBuilding>(world, "Rowboat", mooring, unlock, opened);
    // Pulled up on the shore: a look the player walks round, not into.
    engine::GameObject* hull = engine::GameObject::Create("Hull", opened->transform());
    // Only the hull is turned. The site keeps its rotation, and the points of the chain are not
    // swung round with the boat.
    hull->transform()->setLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    return site;
}

SpecialBuildingBuilder::Site<Veltrane::RampBuildingBehavior> SpecialBuildingBuilder::Ramp(
    WorldBuilder& world, engine::Vector3 foot, float height, float width, bool towardsWest,
    const UnlockChainSettings& unlock) {
    engine::GameObject* opened = nullptr;
    auto site = MakeSite<Veltrane::RampBuildingBehavior>(world, "Ramp", foot, unlock, opened);
    // The last rise, from the top step to the full height, needs no step of its own, hence the
    // minus one. A height of 1.0 gives ceil(3.33) - 1 = 3 steps with tops at 0.3, 0.6 and 0.9,
    // which leaves 0.1 to climb. A height of 0.3 or less gives no steps.
    const int steps = static_cast<int>(std::ceil(height / kRampStepHeight)) - 1;
    const float direction = towardsWest ? -1.0f : 1.0f;
    for (int i = 0; i < steps; ++i) {
        const float top = kRampStepHeight * static_cast<float>(i + 1);
        // The half puts x at the centre of the step, so the first begins exactly at the foot and
        // each next one touches the one before. From foot.x = 10 towards the west the centres are
        // 9.5, 8.5, 7.5.
        const float x = foot.x + direction * kRampStepDepth * (static_cast<float>(i) + 0.5f);
        world.Walkable(*opened, "Ramp Step " + std::to_string(i + 1), {x, top, foot.z}, {kRampStepDepth, width},
                       WorldBuilder::kGroundArea);
    }
    return site;
}

SpecialBuildingBuilder::Site<Veltrane::BridgeBuildingBehavior> SpecialBuildingBuilder::Bridge(
    WorldBuilder& world, engine::Vector3 from, engine::Vector3 to, float width, const UnlockChainSettings& unlock) {
    engine::GameObject* opened = nullptr;
    const engine::Vector3 middle = (from + to) * 0.5f;
    auto site = MakeSite<Veltrane::BridgeBuildingBehavior>(world, "Bridge", middle, unlock, opened);
    const float alongX = std::fabs(to.x - from.x);
    const float alongZ = std::fabs(to.z - from.z);
    // The deck lies along x or z, whichever axis the ends are further apart on, with x taken on a
    // tie. Ends 8 apart in x with width 2 give 8 by 2; the same distance in z gives 2 by 8. The
    // smaller difference is not used, so the ends should share the other coordinate.
    const engine::Vector2 size = alongX >= alongZ ? engine::Vector2{alongX, width} : engine::Vector2{width, alongZ};
    // The deck's height is the constant, not the middle's y, so raising the ends does not raise
    // the deck.
    world.Walkable(*opened, "Bridge Deck", {middle.x, kBridgeDeckHeight, middle.z}, size, WorldBuilder::kGroundArea);
    return site;
}

}  // namespace content
