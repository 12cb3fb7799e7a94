/*
 * Builds a player test world in which energy rules apply, for tests that load it and then change
 * the meter or the food. SetUp prepares the currencies and the database and stores a hook in
 * `addControllers`; the hook later connects the database and the text template to the controllers
 * on the holder it is given. Changes to the shared members therefore belong between SetUp and
 * loading.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "content/ProjectLayers.h"
#include "engine/core/GameObject.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/effects/FloatingTextBehaviour.h"
#include "game/effects/FloatingTextController.h"
#include "game/energy/EnergyController.h"
#include "game/energy/EnergySystemDatabase.h"
#include "tests/game/player/PlayerFixture.h"

namespace testing_support {

// The test game with the energy system on: a meter of 100, harvesting 5,
// building 1, both low-energy factors 0.5, Berries worth 10 and Coconut 15,
// and the "Floating" text style; the player stands in the clearing.
class EnergyFixture : public PlayerFixture {
protected:
    static constexpr float kMax = 100.0f;

    void SetUp() override {
        PlayerFixture::SetUp();
        content::ProjectLayers::Define();
        currencies.currencies.emplace_back(Veltrane::CurrencyType::Berries, 0);
        currencies.currencies.emplace_back(Veltrane::CurrencyType::Coconut, 0);
        // The meter starts from the same constant the tests divide by, so a fill fraction is
        // points / kMax.
        energyData.maxEnergyPoints = kMax;
        energyData.energyCostForHarvesting = 5.0f;
        energyData.energyCostForBuilding = 1.0f;
        energyData.lowEnergySpeedMult = 0.5f;
        energyData.lowEnergyHarvestSpeedMult = 0.5f;
        energyData.foodItems = {{Veltrane::CurrencyType::Berries, 10}, {Veltrane::CurrencyType::Coconut, 15}};
        // The hook reads `energyEnabled` when it runs, so a test that wants energy off must clear
        // the flag before the controllers are built. The database goes in by address, so food
        // added to `energyData` after SetUp is still found.
        addControllers = [this](engine::GameObject& holder) {
            AddAllControllers(holder);
            auto* energy = holder.GetComponent<Veltrane::EnergyController>();
            energy->isEnergyEnabled = energyEnabled;
            energy->energySystemDatabase = &energyData;
            holder.GetComponent<Veltrane::FloatingTextController>()->floatingTextCases = {
                {Veltrane::EnergyController::kFloatingTextStyle, &textTemplate}};
        };
    }

    static bool Accepts(Veltrane::CurrencyType kind) {
        const std::vector<Veltrane::CurrencyType>& kinds = Player().RequiredResources();
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    }

    // A flying resource setting off towards the player.
    Veltrane::FlyingResourceBehavior* FoodStartsFlying(Veltrane::CurrencyType kind, int amount) {
        auto* flying = engine::GameObject::Create("Flying")->AddComponent<Veltrane::FlyingResourceBehavior>();
        flying->resourceType = kind;
        flying->InitAtPosition({0.0f, 1.0f, 0.0f}, amount);
        // Kind and amount are set before the event is raised, so listeners get a complete
        // resource. No frame is stepped here: on return the flight has been announced but time has
        // not moved.
        Veltrane::PlayerBehavior::OnResourceWillBeReceived.Invoke(flying);
        return flying;
    }

    Veltrane::EnergySystemDatabase energyData{"Energy"};
    bool energyEnabled = true;
    engine::ObjectTemplate textTemplate{
        "Floating Text", [](engine::GameObject& root) {
            auto* text = engine::GameObject::Create("Text", root.transform())->AddComponent<engine::Text>();
            auto* style = root.AddComponent<Veltrane::FloatingTextBehaviour>();
            style->textRef = text;
            style->time = 1.5f;
        }};
};

}  // namespace testing_support
