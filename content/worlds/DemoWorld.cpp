#include "content/worlds/DemoWorld.h"

#include <array>
#include <string>

#include "content/game/GameScene.h"
#include "content/worlds/WorldBuilder.h"
#include "content/worlds/elements/AxeZoneBuilder.h"
#include "content/worlds/elements/BerryBushBuilder.h"
#include "content/worlds/elements/BuildingPlotBuilder.h"
#include "content/worlds/elements/BushBuilder.h"
#include "content/worlds/elements/CampFireSiteBuilder.h"
#include "content/worlds/elements/ClearingTreasuresBuilder.h"
#include "content/worlds/elements/DemoSpecialBuildingsBuilder.h"
#include "content/worlds/elements/DemoWorkersBuilder.h"
#include "content/worlds/elements/FoliageBuilder.h"
#include "content/worlds/elements/GroundBuilder.h"
#include "content/worlds/elements/GroundTileBuilder.h"
#include "content/worlds/elements/MissionChainBuilder.h"
#include "content/worlds/elements/NightCreatureBuilder.h"
#include "content/worlds/elements/PlateauBuilder.h"
#include "content/worlds/elements/PondBuilder.h"
#include "content/worlds/elements/ProductionBuildingBuilder.h"
#include "content/worlds/elements/RockBuilder.h"
#include "content/worlds/elements/SkeletonBuilder.h"
#include "content/worlds/elements/SkyboxSwitchBuilder.h"
#include "content/worlds/elements/SubworldBuilder.h"
#include "content/worlds/elements/SubworldEntranceBuilder.h"
#include "content/worlds/elements/TreeBuilder.h"
#include "content/worlds/elements/UnlockChainBuilder.h"
#include "content/worlds/elements/WeatherGateBuilder.h"
#include "content/worlds/elements/WorldChangeZoneBuilder.h"
#include "game/core/curvature/CurvatureSceneOverride.h"
#include "game/enemies/EnemySpawnPoint.h"
#include "game/enemies/EnemySpawnPoints.h"
#include "game/fire/Fireplace.h"
#include "game/missions/BuildingMission.h"
#include "game/missions/CollectMission.h"
#include "game/missions/GroundUnlockMission.h"
#include "game/missions/HelperMission.h"
#include "game/missions/ObjectEnablerByMission.h"
#include "game/missions/ReachLocationMission.h"
#include "game/missions/SubworldEnterMission.h"
#include "game/missions/UpgradeMission.h"
#include "game/missions/WorldChangeMission.h"
#include "game/player/FirstAnimationEnabler.h"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

// The clearing is 40 x 40 around the origin, y up, z to the north. The player
// starts south of the camp fire; the grove lies to the north-west, the rocks
// to the north-east, the pond to the east.
constexpr Vector2 kClearingSize{40.0f, 40.0f};
constexpr Vector3 kSpawnPoint{0.0f, 0.0f, -8.0f};
constexpr Vector3 kCampFire{0.0f, 0.0f, 0.0f};
constexpr float kCampFireSafeRadius = 4.0f;
// Where the night creature rises, beyond the grove.
constexpr Vector3 kCreatureDen{-16.0f, 0.0f, -16.0f};
// The cycle and the weather wait for the first mission to be collected.
constexpr const char* kWeatherGateMission = "m1";

constexpr std::array kTrees = {
    Vector3{-12.0f, 0.0f, 6.0f},  Vector3{-14.0f, 0.0f, 10.0f}, Vector3{-10.0f, 0.0f, 12.0f},
    Vector3{-16.0f, 0.0f, 14.0f}, Vector3{-8.0f, 0.0f, 15.0f},  Vector3{-13.0f, 0.0f, 16.0f},
};
constexpr std::array kRocks = {
    Vector3{8.0f, 0.0f, 14.0f},
    Vector3{11.0f, 0.0f, 16.0f},
    Vector3{14.0f, 0.0f, 13.0f},
};

// Bushes at the edge of the grove, close enough to cut together.
constexpr std::array kBushes = {
    Vector3{-6.0f, 0.0f, 3.0f},
    Vector3{-7.2f, 0.0f, 3.6f},
    Vector3{-6.4f, 0.0f, 4.6f},
};

// Berry bushes west of the spawn point: food for the energy meter.
// Grass on the path north from the spawn point, which bends as the player
// walks through it.
constexpr std::array kGrass = {
    Vector3{0.0f, 0.0f, -5.0f},
    Vector3{0.8f, 0.0f, -3.5f},
};

constexpr std::array kBerryBushes = {
    Vector3{-10.0f, 0.0f, -6.0f},
    Vector3{-11.0f, 0.0f, -7.0f},
};

constexpr Vector3 kPond{12.0f, 0.0f, -2.0f};
constexpr Vector2 kPondWater{6.0f, 6.0f};
constexpr float kPondShore = 1.5f;

// A ledge south of the pond: steps lead up from the north, and the south edge
// drops a unit to the ground.
constexpr Vector3 kPlateauTop{6.0f, 1.0f, -13.0f};
constexpr Vector2 kPlateauSize{5.0f, 3.0f};

struct Plot {
    const char* name;
    Vector3 position;
    Vector2 size;
};
// Plots their buildings' own modules will fill.
constexpr std::array kPlots = {
    Plot{"Workbench Plot", {-6.0f, 0.0f, -4.0f}, {3.0f, 3.0f}},
};

using Veltrane::CurrencyType;

// Land beyond the clearing, opened through unlock chains paid in what the
// clearing gives. North first, with a construction to finish; the land
// behind it is bought from a point standing on the first tile.
constexpr Vector2 kTileSize{12.0f, 12.0f};
constexpr Vector3 kNorthTile{0.0f, 0.0f, 26.0f};
constexpr Vector3 kFarNorthTile{0.0f, 0.0f, 38.0f};
constexpr Vector3 kEastTile{26.0f, 0.0f, 0.0f};

// Skeletons guard the land north of the clearing; they come with that land
// and the camp fire's switch turns them on and off. A skeleton rises within
// its post's radius, so the posts keep that far from the land's edges (off
// the land there is no ground to walk on).
constexpr std::array kSkeletonPosts{Vector3{-2.5f, 0.0f, 27.5f}, Vector3{2.5f, 0.0f, 27.5f}};
constexpr float kSkeletonPostRadius = 3.0f;

void BuildSkeletonPosts(WorldBuilder& world, Veltrane::GroundTileBehavior& tile, EnemySpawnPoints& spawnSwitch) {
    int index = 0;
    for (const Vector3& at : kSkeletonPosts) {
        engine::GameObject* object =
            SkeletonBuilder::BuildSpawnPoint(world, "Skeleton Post " + std::to_string(++index), at);
        auto* point = object->GetComponent<Veltrane::EnemySpawnPoint>();
        point->playerDetectionRadius = kSkeletonPostRadius;
        tile.RegisterOpenable(point);
        spawnSwitch.SpawnPoints.emplace_back(object);
    }
}

UnlockChainSettings NorthTile() {
    return {"tile_north", {{CurrencyType::Wood, 5}}, {-2.0f, 0.0f, 17.0f}, true, 3, {2.0f, 0.0f, 17.5f}};
}
UnlockChainSettings FarNorthTile() {
    return {"tile_north_far",   {{CurrencyType::Wood, 8}, {CurrencyType::Stone, 4}}, {0.0f, 0.0f, 30.0f}, true, 4,
            {2.5f, 0.0f, 31.0f}};
}
UnlockChainSettings EastTile() { return {"tile_east", {{CurrencyType::Stone, 6}}, {18.0f, 0.0f, 8.0f}, false, 0, {}}; }
// The storage east of the spawn point, shown once the mission before its own
// is collected; paid, it stands at once, takes planks and stone where its
// price was paid and gives them back at its east side. Its capacity upgrade
// is listed on the upgrades page too.
constexpr Vector3 kStoragePlot{6.0f, 0.0f, -6.0f};
constexpr Vector3 kStoragePurchase{6.0f, 0.0f, -3.5f};
constexpr const char* kStorageShownBy = "m12";
UnlockChainSettings StoragePlot() {
    return {"storage_plot", {{CurrencyType::Coins, 3}}, kStoragePurchase, false, 0, {}};
}
ProductionBuildingBuilder::StorageSettings StoragePlotBuilding() {
    return {{CurrencyType::Planks, CurrencyType::Stone}, 20, kStoragePurchase, {8.5f, 0.0f, -6.0f}, true, 30.0f};
}

// West of the spawn point, bought with coins: the lumber yard yields a piece
// of wood every 2 s where its price was paid; the sawmill beyond it takes
// wood where its price was paid and gives planks at its north side.
constexpr Vector3 kLumberYardPlot{-3.0f, 0.0f, -12.0f};
constexpr Vector3 kLumberYardPurchase{-3.0f, 0.0f, -8.5f};
constexpr Vector3 kSawmillPlot{-7.0f, 0.0f, -12.0f};
constexpr Vector3 kSawmillPurchase{-7.0f, 0.0f, -8.5f};
constexpr Vector3 kSawmillResults{-7.0f, 0.0f, -6.0f};
UnlockChainSettings LumberYardPlot() {
    return {"lumber_yard", {{CurrencyType::Coins, 3}}, kLumberYardPurchase, false, 0, {}};
}
ProductionBuildingBuilder::GeneratorSettings LumberYard() { return {CurrencyType::Wood, 6, 2.0f, kLumberYardPurchase}; }
UnlockChainSettings SawmillPlot() { return {"sawmill", {{CurrencyType::Coins, 3}}, kSawmillPurchase, false, 0, {}}; }
ProductionBuildingBuilder::ConverterSettings Sawmill() {
    return {{{{CurrencyType::Wood, 1}}, CurrencyType::Planks}, 5, 5, 2.0f, kSawmillPurchase, kSawmillResults};
}

// South-west of the berry bushes, bought with coins where the clearing's
// chest stands and built by a worker: the jam kitchen cooks two berries into
// a jar of jam every 3 s; its cook brings the berries. Food is eaten as it
// is gained, so the player never carries any in.
constexpr Vector3 kJamKitchenPlot{-16.0f, 0.0f, -11.0f};
constexpr Vector3 kJamKitchenPurchase{-12.8f, 0.0f, -9.5f};
constexpr Vector3 kJamKitchenResults{-16.0f, 0.0f, -8.0f};
// Out of the player's reach: the storekeeper builds it.
constexpr Vector3 kJamKitchenConstruction{-14.5f, 0.0f, -10.5f};
UnlockChainSettings JamKitchenPlot() {
    return {"jam_kitchen", {{CurrencyType::Coins, 2}}, kJamKitchenPurchase, true, 2, kJamKitchenConstruction};
}
ProductionBuildingBuilder::ConverterSettings JamKitchen() {
    return {{{{CurrencyType::Berries, 2}}, CurrencyType::Jam}, 4, 3, 3.0f, kJamKitchenPurchase, kJamKitchenResults};
}

// The tent: an interior far east of the clearing, out of sight. Its door in
// the clearing stands south-west of the plateau; the player comes back out
// east of it. Inside, the front door (east wall) leads back to the clearing,
// the back door (north wall) out by the jetty.
constexpr Vector3 kTentEntrance{1.0f, 0.0f, -17.0f};
constexpr Vector3 kTentEntranceExitPoint{4.5f, 0.0f, -17.0f};
constexpr Vector3 kTent{200.0f, 0.0f, 0.0f};
constexpr Vector2 kTentFloor{8.0f, 8.0f};
constexpr Vector3 kTentSpawnPoint{200.0f, 0.0f, 0.0f};
constexpr Vector3 kTentFrontDoor{203.0f, 0.0f, 0.0f};
constexpr Vector3 kTentFrontDoorSize{1.0f, 2.0f, 4.0f};
constexpr Vector3 kTentBackDoor{200.0f, 0.0f, 3.0f};
constexpr Vector3 kTentBackDoorSize{4.0f, 2.0f, 1.0f};
constexpr Vector3 kTentBackDoorExitPoint{12.0f, 0.0f, -16.0f};

// The jetty south of the pond, where the raft waits to take the player to
// the island (the second world of the database).
constexpr Vector3 kJetty{12.0f, 0.0f, -9.0f};
constexpr int kIslandWorldIndex = 1;

Veltrane::SubworldEntrance* BuildTent(WorldBuilder& world) {
    SubworldBuilder tent(world, "Tent", kTent, kTentFloor);
    Veltrane::SubworldBehavior& root = tent.Root();
    root.worldSaveName = "tent01";
    root.environmentPresetType = Veltrane::EnvironmentPresetType::Tent;
    // Nothing bends under a roof.
    auto* flat = root.gameObject()->AddComponent<Veltrane::CurvatureSceneOverride>();
    flat->data = {0.0f, 0.0f, 0.0f, 0.0f};
    root.curveOverride = flat;
    tent.SetSpawnPoint(kTentSpawnPoint);
    tent.AddExit("Tent Front Door", kTentFrontDoor, kTentFrontDoorSize);

    engine::GameObject* backDoorExit = engine::GameObject::Create(
        "Tent Back Door Exit Point", world.Group(SubworldEntranceBuilder::kGroup).transform());
    backDoorExit->transform()->setPosition(kTentBackDoorExitPoint);
    tent.AddExit("Tent Back Door", kTentBackDoor, kTentBackDoorSize, backDoorExit->transform());

    return SubworldEntranceBuilder::Build(world, "Tent Entrance", root, kTentEntrance, kTentEntranceExitPoint, 90.0f);
}

// What the missions lead the player to.
struct RoadPlaces {
    Veltrane::SubworldEntrance* tentEntrance = nullptr;
    Veltrane::WorldChangeZoneBehavior* jetty = nullptr;
    Veltrane::GroundTileComplexBehavior* northTile = nullptr;
    Veltrane::GroundTileComplexBehavior* eastTile = nullptr;
    Veltrane::BuildingComplexBehavior* lumberYard = nullptr;
    Veltrane::BuildingComplexBehavior* storage = nullptr;
    Veltrane::AbstractLocalUpgrade* storageCapacity = nullptr;
    Veltrane::HelperBehavior* carrier = nullptr;
};

// The chain of missions leads a new player along the road: round the
// clearing, to the camp fire
// and the pond, into the tent, over to the island and back, the grove's wood,
// the land to the north, wood for the fire, the lumber yard, the sawmill's
// carrier, the upgrades of the player and of the storage, and the land to
// the east.
void BuildMissions(WorldBuilder& world, const RoadPlaces& places) {
    MissionChainBuilder chain(world);
    // The first is met where the player appears, so the day and night cycle
    // that waits for it starts at once.
    auto& arrive = chain.Add<Veltrane::ReachLocationMission>(kWeatherGateMission, "Look around the clearing",
                                                             CurrencyType::Coins, 5);
    arrive.targetLocation = chain.Place("Spawn Point Target", kSpawnPoint);
    MissionChainBuilder::GuideTo(arrive, arrive.targetLocation.get());
    auto& fire = chain.Add<Veltrane::ReachLocationMission>("m2", "Walk to the camp fire", CurrencyType::Coins, 5);
    fire.targetLocation = chain.Place("Camp Fire Target", kCampFire);
    auto& pond = chain.Add<Veltrane::ReachLocationMission>("m3", "Swim in the pond", CurrencyType::Coins, 5);
    pond.targetLocation = chain.Place("Pond Target", kPond);
    pond.radius = 3.5f;
    pond.useCustomTargetPosition = true;
    pond.customTargetPosition = pond.targetLocation;
    auto& tent = chain.Add<Veltrane::SubworldEnterMission>("m4", "Visit the tent", CurrencyType::Coins, 5);
    tent.subworldEntrance = places.tentEntrance;
    auto& island =
        chain.Add<Veltrane::WorldChangeMission>("m5", "Take the raft to the island", CurrencyType::Coins, 10);
    island.worldChangeZone = places.jetty;
    auto& wood = chain.Add<Veltrane::CollectMission>("m6", "Gather wood", CurrencyType::Coins, 5);
    wood.currencyType = CurrencyType::Wood;
    wood.amount = 5;
    engine::Transform* grove = chain.Place("Grove Target", kTrees[0]);
    MissionChainBuilder::GuideTo(wood, grove);
    // Back from the island, the camera shows the grove.
    wood.cameraPreviewAtStart = true;
    auto& north = chain.Add<Veltrane::GroundUnlockMission>("m7", "Open the land to the north", CurrencyType::Coins, 10);
    north.groundTile = places.northTile;
    auto& fireWood = chain.Add<Veltrane::CollectMission>("m8", "Gather wood for the fire", CurrencyType::Coins, 5);
    fireWood.currencyType = CurrencyType::Wood;
    fireWood.amount = 6;
    MissionChainBuilder::GuideTo(fireWood, grove);
    auto& yard = chain.Add<Veltrane::BuildingMission>("m10", "Build the lumber yard", CurrencyType::Coins, 5);
    yard.buildingComplex = places.lumberYard;
    // The carrier comes with the sawmill; hiring it earns the pickaxe.
    auto& carrier = chain.Add<Veltrane::HelperMission>("m11", "Hire a carrier at the sawmill", CurrencyType::Coins, 0);
    carrier.helperBehavior = places.carrier;
    MissionChainBuilder::GuideTo(carrier, chain.Place("Sawmill Target", kSawmillPurchase));
    MissionChainBuilder::RewardTool(carrier, Veltrane::InteractionAnimationType::Mining, "Pickaxe");
    // "m12": once it is collected the storage plot shows.
    auto& capacity = chain.Add<Veltrane::UpgradeMission>(kStorageShownBy, "Carry more", CurrencyType::Coins, 5);
    capacity.upgradeType = Veltrane::UpgradeType::Global;
    capacity.globalUpgradeType = Veltrane::GlobalUpgradeType::Capacity;
    capacity.upgradeLevel = 2;
    capacity.highlightTheUIButton = true;
    // Met on the upgrades page: the pointer hand shows its button, and nothing
    // in the world is to be walked to.
    capacity.showPositionPointer = false;
    capacity.showGuidingArrow = false;
    capacity.showGuidingLine = false;
    auto& storage = chain.Add<Veltrane::BuildingMission>("m13", "Build the storage", CurrencyType::Coins, 0);
    storage.buildingComplex = places.storage;
    MissionChainBuilder::RewardGeneric(storage, "A storage for planks and stone");
    auto& storageCapacity =
        chain.Add<Veltrane::UpgradeMission>("m14", "Make the storage bigger", CurrencyType::Coins, 5);
    storageCapacity.upgradeType = Veltrane::UpgradeType::Local;
    storageCapacity.localUpgrade = places.storageCapacity;
    storageCapacity.upgradeLevel = 2;
    storageCapacity.highlightInTheList = true;
    auto& east = chain.Add<Veltrane::GroundUnlockMission>("m9", "Open the land to the east", CurrencyType::Coins, 10);
    east.groundTile = places.eastTile;
}

}  // namespace

void DemoWorld::Build(engine::Scene& scene) {
    WorldBuilder world(scene, kSceneName);
    Veltrane::WorldBehavior& root = world.Root();
    root.worldSaveName = kSaveName;
    root.environmentPresetType = Veltrane::EnvironmentPresetType::World1;
    root.resetCurrencyOnFirstTimeLoad = true;
    root.defaultCurrency = {{Veltrane::CurrencyType::Coins, 10}};
    root.restoreHungerPointsOnFirstTimeLoad = true;
    // The player wakes up on the save's first entry into this world; movement
    // waits for the animation.
    root.gameObject()->AddComponent<Veltrane::FirstAnimationEnabler>()->id = kSaveName;

    GroundBuilder::Build(world, {0.0f, 0.0f, 0.0f}, kClearingSize);
    world.SetSpawnPoint(kSpawnPoint);
    world.SetRestZone({-4.0f, 0.0f, -10.0f}, {2.0f, 2.0f});

    for (const Vector3& at : kTrees) TreeBuilder::Build(world, at);
    for (const Vector3& at : kRocks) RockBuilder::Build(world, at);
    for (const Vector3& at : kBushes) BushBuilder::Build(world, at);
    for (const Vector3& at : kBerryBushes) BerryBushBuilder::Build(world, at);
    for (const Vector3& at : kGrass) FoliageBuilder::Build(world, at);
    PondBuilder::Build(world, kPond, kPondWater, kPondShore);
    ClearingTreasuresBuilder::Build(world, kPond, kPondWater);
    PlateauBuilder::Build(world, kPlateauTop, kPlateauSize, PlateauBuilder::Steps::North);
    engine::GameObject* campFire = CampFireSiteBuilder::Build(world, kCampFire, kCampFireSafeRadius);
    NightCreatureBuilder::Build(world, *campFire->GetComponent<Fireplace>(), kCreatureDen);
    WeatherGateBuilder::Build(world, kWeatherGateMission);
    SkyboxSwitchBuilder::Build(world, GameScene::kName, kSceneName);
    for (const Plot& plot : kPlots) BuildingPlotBuilder::Build(world, plot.name, plot.position, plot.size);
    RoadPlaces places;
    const BuildingPlotBuilder::Plot storage =
        BuildingPlotBuilder::Build(world, DemoWorkersBuilder::kStorekeeperPlot, kStoragePlot, {3.0f, 3.0f},
                                   StoragePlot(), nullptr, [](engine::GameObject& site, engine::GameObject& opened) {
                                       return ProductionBuildingBuilder::Storage(site, opened, StoragePlotBuilding());
                                   });
    storage.plot->AddComponent<Veltrane::ObjectEnablerByMission>()->requiredMissionId = kStorageShownBy;
    storage.building->showUpgradesOnMainPage = true;
    places.storage = storage.chain;
    places.storageCapacity = storage.building->buildingUpgrades.front().upgrade.get();
    places.lumberYard =
        BuildingPlotBuilder::Build(world, DemoWorkersBuilder::kGathererPlot, kLumberYardPlot, {3.0f, 3.0f},
                                   LumberYardPlot(), nullptr,
                                   [](engine::GameObject& site, engine::GameObject& opened) {
                                       return ProductionBuildingBuilder::Generator(site, opened, LumberYard());
                                   })
            .chain;
    BuildingPlotBuilder::Build(world, DemoWorkersBuilder::kCarrierPlot, kSawmillPlot, {3.0f, 3.0f}, SawmillPlot(),
                               nullptr, [](engine::GameObject& site, engine::GameObject& opened) {
                                   return ProductionBuildingBuilder::Converter(site, opened, Sawmill());
                               });
    BuildingPlotBuilder::Build(world, DemoWorkersBuilder::kCookPlot, kJamKitchenPlot, {3.0f, 3.0f}, JamKitchenPlot(),
                               nullptr, [](engine::GameObject& site, engine::GameObject& opened) {
                                   return ProductionBuildingBuilder::FoodConverter(site, opened, JamKitchen());
                               });
    const GroundTileBuilder::Tile north = GroundTileBuilder::Build(world, kNorthTile, kTileSize, NorthTile());
    places.northTile = north.chain;
    BuildSkeletonPosts(world, *north.tile, *campFire->GetComponent<EnemySpawnPoints>());
    GroundTileBuilder::Build(world, kFarNorthTile, kTileSize, FarNorthTile());
    places.eastTile = GroundTileBuilder::Build(world, kEastTile, kTileSize, EastTile()).chain;
    places.tentEntrance = BuildTent(world);
    DemoSpecialBuildingsBuilder::Build(world, *places.tentEntrance);
    places.jetty = WorldChangeZoneBuilder::Build(world, "Jetty", kJetty, kIslandWorldIndex, true).zone;
    places.carrier = DemoWorkersBuilder::Build(world);
    BuildMissions(world, places);
    // On the path north from the spawn point: the axe's new look.
    AxeZoneBuilder::Build(world, {0.0f, 0.0f, -5.0f}, 0.8f);

    world.Finish();
}

}  // namespace content
