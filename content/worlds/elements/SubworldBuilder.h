#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"
#include "game/world/SubworldBehavior.h"
#include "game/world/SubworldExit.h"

namespace content {

// An interior of a world (a tent, a cave): a root of its own in the world's
// scene, far from the world's land, with its own floor, walkable surface and
// spawn point, and exits that lead back out. The world's Finish registers it
// with the world.
class SubworldBuilder {
public:
    SubworldBuilder(WorldBuilder& world, const std::string& name, engine::Vector3 centreOnTop,
                    engine::Vector2 floorSize);

    Veltrane::SubworldBehavior& Root() const { return *root; }

    // Where the player stands when it comes in, facing along +z turned by `yaw`.
    void SetSpawnPoint(engine::Vector3 position, float yaw = 0.0f);
    // A box trigger at `position`; with `ownExitPoint` the player comes out
    // there instead of at the entrance it came through.
    Veltrane::SubworldExit* AddExit(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                    engine::Transform* ownExitPoint = nullptr);

private:
    engine::GameObject* rootObject = nullptr;
    Veltrane::SubworldBehavior* root = nullptr;
};

}  // namespace content
