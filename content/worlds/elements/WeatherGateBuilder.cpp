/*
 * Adds a gate object to the environment group and gives its WeatherDisabler the id of the mission
 * that ends the hold.
 */
#include "content/worlds/elements/WeatherGateBuilder.h"

#include "game/environment/WeatherDisabler.h"

namespace content {

engine::GameObject* WeatherGateBuilder::Build(WorldBuilder& world, const std::string& missionId) {
    engine::GameObject* gate = engine::GameObject::Create("Weather Gate", world.Group(kGroup).transform());
    gate->AddComponent<Veltrane::WeatherDisabler>()->disableWeatherUntillMissionWithIdCompleted = missionId;
    return gate;
}

}  // namespace content
