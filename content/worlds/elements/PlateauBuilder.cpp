/*
 * Stacks walkable slabs from the plateau's top down to ground level at zero, then lays steps
 * outwards from the chosen side. All pieces share one group, which is returned.
 */
#include "content/worlds/elements/PlateauBuilder.h"

#include <cmath>
#include <string>

namespace content {

engine::GameObject* PlateauBuilder::Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size,
                                          Steps steps) {
    engine::GameObject& group = world.Group(kGroup);
    // A slab is a fixed thickness under its top; a taller block is stacked so
    // no gap opens under its top.
    const float height = centreOnTop.y;
    for (float top = height; top > 0.0f; top -= WorldBuilder::kSlabThickness)
        world.Walkable(group, "Plateau", {centreOnTop.x, top, centreOnTop.z}, size, WorldBuilder::kGroundArea);
    if (steps == Steps::None) return &group;

    // One less than the number of rises, because the last rise ends on the ground itself. A height
    // of 1.0 gives ceil(3.33) - 1 = 3 steps, with tops at 0.7, 0.4 and 0.1.
    const int count = static_cast<int>(std::ceil(height / kStepHeight)) - 1;
    const float outwards = steps == Steps::South ? -1.0f : 1.0f;
    const float edge = centreOnTop.z + outwards * size.y * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float top = height - kStepHeight * static_cast<float>(i + 1);
        const float z = edge + outwards * kStepDepth * (static_cast<float>(i) + 0.5f);
        world.Walkable(group, "Step " + std::to_string(i + 1), {centreOnTop.x, top, z}, {size.x, kStepDepth},
                       WorldBuilder::kGroundArea);
    }
    return &group;
}

}  // namespace content
