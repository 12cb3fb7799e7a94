#include "content/game/GameAssets.h"

#include "content/worlds/DemoWorld.h"
#include "content/worlds/IslandWorld.h"

namespace content {

namespace {

using Veltrane::CurrencyType;

// Every kind of the game; the gathered ones count against the carrying
// capacity. Drop and flying templates join with the modules that throw them.
std::vector<Veltrane::Currency> AllCurrencies() {
    std::vector<Veltrane::Currency> currencies;
    for (CurrencyType type : Veltrane::kAllCurrencyTypes) currencies.emplace_back(type, 0);
    for (Veltrane::Currency& currency : currencies) {
        const CurrencyType type = currency.CurrencyType();
        currency.data.useInventory = type == CurrencyType::Wood || type == CurrencyType::Stone ||
            type == CurrencyType::Fiber || type == CurrencyType::Planks;
        currency.data.displayAlways = type == CurrencyType::Coins;
    }
    return currencies;
}

}  // namespace

GameAssets::GameAssets() {
    gameData.useMainMenu = false;  // until the main-menu page exists
    gameData.enemiesDatabase = &enemies;
    currencies.currencies = AllCurrencies();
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
