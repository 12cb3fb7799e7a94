#include "content/worlds/elements/DemoWorkersBuilder.h"

#include <string>

#include "content/worlds/elements/HelperBuilder.h"
#include "content/worlds/elements/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/buildings/BuildingComplexBehavior.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/HelperTaskType.h"

namespace content {

namespace {

using engine::Vector3;
using Veltrane::HelperTaskType;

// Chops the two trees at the far end of the grove and leaves the wood lying.
const HelperSettings kGatherer{"gatherer", {-14.5f, 0.0f, 18.0f}, HelperTaskType::GatherWood, 5, 4.5f};
// Chops its own tree south-west of the sawmill, picks the wood up and
// carries it into the sawmill's ingredients.
const HelperSettings kCarrier{"carrier",
                              {-11.0f, 0.0f, -11.0f},
                              HelperTaskType::GatherWood | HelperTaskType::Storing | HelperTaskType::ConverterStoring,
                              5,
                              5.0f};
constexpr Vector3 kCarriersTree{-12.0f, 0.0f, -13.0f};
// Mines the rocks north-east of the clearing and carries the stone into the
// storage; a paid building waiting for its strikes comes first. A rock
// throws its stone three at a time and a load that does not fit is lost, so
// it carries two throws.
const HelperSettings kStorekeeper{"storekeeper",
                                  {9.0f, 0.0f, -8.0f},
                                  HelperTaskType::GatherStone | HelperTaskType::Storing | HelperTaskType::Building,
                                  6,
                                  0.0f};

// Shakes the berry bushes and carries the berries into the jam kitchen, a
// bush's worth at a time.
const HelperSettings kCook{"cook",
                           {-15.0f, 0.0f, -7.0f},
                           HelperTaskType::GatherBerry | HelperTaskType::Storing | HelperTaskType::ConverterStoring,
                           2,
                           8.0f};
// Fishes off the pond's west shore, from beside the rowboat.
const HelperSettings kFisher{"fisher", {7.5f, 0.0f, 3.0f}, HelperTaskType::Fishing, 5, 10.0f};

Veltrane::BuildingComplexBehavior* SiteChain(const std::string& site) {
    engine::GameObject* object = engine::GameObject::Find(site);
    auto* chain = object != nullptr ? object->GetComponent<Veltrane::BuildingComplexBehavior>() : nullptr;
    if (chain == nullptr) engine::Log::Error("[Helper]: no building \"" + site + "\" to hire a worker with");
    return chain;
}

// Locked and out of sight until its building's chain opens.
Veltrane::HelperBehavior* HireWith(engine::GameObject& worker, const std::string& site) {
    auto* helper = worker.GetComponent<Veltrane::HelperBehavior>();
    Veltrane::BuildingComplexBehavior* chain = SiteChain(site);
    if (chain == nullptr) return helper;
    helper->specialOpeningLogic = true;
    helper->disableObjectIfZoneIsLocked = true;
    helper->linkedBuildings.emplace_back(chain);
    return helper;
}

}  // namespace

Veltrane::HelperBehavior* DemoWorkersBuilder::Build(WorldBuilder& world) {
    TreeBuilder::Build(world, kCarriersTree);
    const std::string site = " Building";
    HireWith(*HelperBuilder::Build(world, kGatherer), kGathererPlot + site);
    Veltrane::HelperBehavior* carrier = HireWith(*HelperBuilder::Build(world, kCarrier), kCarrierPlot + site);
    HireWith(*HelperBuilder::Build(world, kStorekeeper), kStorekeeperPlot + site);
    HireWith(*HelperBuilder::Build(world, kFisher), kFisherSite);
    HireWith(*HelperBuilder::Build(world, kCook), kCookPlot + site);
    return carrier;
}

}  // namespace content
