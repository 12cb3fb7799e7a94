#include "content/game/GameAssets.h"

#include "content/game/ResourceTemplates.h"
#include "content/worlds/elements/SkeletonBuilder.h"

#include "content/worlds/DemoWorld.h"
#include "content/worlds/IslandWorld.h"

namespace content {

namespace {

using Veltrane::CurrencyType;

// What a carried piece brings at the inventory page.
std::int32_t SalePrice(CurrencyType type) {
    switch (type) {
    case CurrencyType::Wood:
        return 2;
    case CurrencyType::Stone:
        return 3;
    case CurrencyType::Fiber:
        return 2;
    case CurrencyType::Planks:
        return 5;
    default:
        return 0;
    }
}

// Every kind of the game; the gathered ones count against the carrying
// capacity; the gathered ones also have their drops and flying icons.
std::vector<Veltrane::Currency> AllCurrencies() {
    std::vector<Veltrane::Currency> currencies;
    for (CurrencyType type : Veltrane::kAllCurrencyTypes) currencies.emplace_back(type, 0);
    for (Veltrane::Currency& currency : currencies) {
        const CurrencyType type = currency.CurrencyType();
        currency.data.useInventory = type == CurrencyType::Wood || type == CurrencyType::Stone ||
            type == CurrencyType::Fiber || type == CurrencyType::Planks;
        // The strip's fixed panels are always shown.
        currency.data.displayAlways = type == CurrencyType::Coins;
        currency.data.moneyConversionRate = SalePrice(type);
        currency.data.dropResPrefab = ResourceTemplates::Get().Drop(type);
        currency.data.flyingResPrefab = ResourceTemplates::Get().Flying(type);
    }
    return currencies;
}

}  // namespace

GameAssets::GameAssets() {
    // The main menu is a scene of its own, which leads into this one and to
    // which the in-game panels' home button leads back: the game scene loads
    // the current world at once and holds no menu page of its own.
    gameData.useMainMenu = false;
    gameData.enemiesDatabase = &enemies;
    SkeletonBuilder::Register(enemies);
    currencies.currencies = AllCurrencies();
    // Stage 0 is where every player starts; stage i's price is what buying
    // it costs, paid in the wood and stone the world gives.
    using Veltrane::CurrencyType;
    movementSpeed.title = "Speed";
    movementSpeed.descriptionFormat = "Speed {0} > {1}";
    movementSpeed.upgrades = {{5.0f, 20.0f},
                              {5.75f, 22.0f, 10, CurrencyType::Wood},
                              {6.5f, 24.0f, 25, CurrencyType::Wood},
                              {7.5f, 26.0f, 20, CurrencyType::Stone}};
    capacity.title = "Capacity";
    capacity.descriptionFormat = "Carry {0} > {1}";
    capacity.upgrades = {
        {20}, {30, 5, CurrencyType::Wood}, {45, 15, CurrencyType::Wood}, {60, 30, CurrencyType::Stone}};
    gathering.title = "Gathering";
    gathering.descriptionFormat = "Hit power x{0} > x{1}";
    gathering.upgrades = {{1.0f}, {1.5f, 15, CurrencyType::Wood}, {2.0f, 20, CurrencyType::Stone}};
    swimmingDuration.title = "Swimming";
    swimmingDuration.descriptionFormat = "Swim {0} s > {1} s";
    swimmingDuration.upgrades = {{20.0f}, {30.0f, 10, CurrencyType::Wood}, {45.0f, 20, CurrencyType::Stone}};
    upgrades.upgrades = {&movementSpeed, &capacity, &gathering, &swimmingDuration};
    // A full meter lasts twenty fresh sources; an empty one halves the pace
    // of walking and of work.
    energy.maxEnergyPoints = 100.0f;
    energy.energyCostForHarvesting = 5.0f;
    energy.energyCostForBuilding = 1.0f;
    energy.lowEnergySpeedMult = 0.5f;
    energy.lowEnergyHarvestSpeedMult = 0.5f;
    energy.foodItems = {
        {CurrencyType::Berries, 10},    {CurrencyType::Coconut, 15}, {CurrencyType::Pumpkin, 15},
        {CurrencyType::Fish, 20},       {CurrencyType::Jam, 25},     {CurrencyType::BigJam, 40},
        {CurrencyType::CookedFish, 30}, {CurrencyType::Soup, 35},
    };
    worlds.worlds = {
        {{DemoWorld::kScenePath, DemoWorld::kSceneName}, DemoWorld::kWorldId},
        {{IslandWorld::kScenePath, IslandWorld::kSceneName}, IslandWorld::kWorldId},
    };
}

GameAssets& GameAssets::Get() {
    static GameAssets assets;
    return assets;
}

}  // namespace content
