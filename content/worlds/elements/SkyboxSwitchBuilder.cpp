/*
 * Puts a SkyboxController under the environment group and fills in two scene names and two skies:
 * the A fields get the game scene and the day sky, the B fields this world's scene and the night
 * sky.
 */
#include "content/worlds/elements/SkyboxSwitchBuilder.h"

#include "content/game/EnvironmentAssets.h"
#include "game/environment/SkyboxController.h"

namespace content {

engine::GameObject* SkyboxSwitchBuilder::Build(WorldBuilder& world, const char* gameSceneName,
                                               const char* worldSceneName) {
    EnvironmentAssets& assets = EnvironmentAssets::Get();
    engine::GameObject* object = engine::GameObject::Create("Skybox Controller", world.Group(kGroup).transform());
    auto* skybox = object->AddComponent<SkyboxController>();
    skybox->sceneAName = gameSceneName;
    skybox->sceneBName = worldSceneName;
    skybox->skyboxA = &assets.daySky;
    skybox->skyboxB = &assets.nightSky;
    return object;
}

}  // namespace content
