/*
 * Adds one grass patch to the shared foliage group and makes sure the group has its controller.
 */
#include "content/worlds/elements/FoliageBuilder.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/foliage/FoliageController.h"
#include "game/foliage/FoliagePatch.h"

namespace content {

engine::GameObject* FoliageBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    // Added when the group has none yet. It is a component, not a child, so it leaves the grass
    // numbering alone.
    if (group.GetComponent<Veltrane::FoliageController>() == nullptr) group.AddComponent<Veltrane::FoliageController>();
    engine::GameObject* grass =
        engine::GameObject::Create("Grass " + std::to_string(group.transform()->childCount() + 1), group.transform());
    grass->transform()->setPosition(position);
    grass->AddComponent<Veltrane::FoliagePatch>()->bendRadius = kBendRadius;
    return grass;
}

}  // namespace content
