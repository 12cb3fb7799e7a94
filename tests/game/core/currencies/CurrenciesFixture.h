#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesDatabase.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/KeyHash.h"
#include "game/core/save/SaveController.h"
#include "tests/fixtures/EngineTest.h"

// An engine, a loaded save store and a small currency database per test.
class CurrenciesFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Veltrane::SaveController::Initialise(false);
        database = std::make_unique<Veltrane::CurrenciesDatabase>("Currencies");
        database->currencies = {{Veltrane::CurrencyType::Coins, 100},
                                {Veltrane::CurrencyType::Wood, 0},
                                {Veltrane::CurrencyType::Stone, 5}};
    }
    void TearDown() override {
        EngineTest::TearDown();
        database.reset();
    }

    // The game scene's controller, as the game controller brings it up.
    Veltrane::CurrenciesController* StartController() {
        auto* controller =
            engine::GameObject::Create("Game Controller")->AddComponent<Veltrane::CurrenciesController>();
        controller->currenciesDatabase = database.get();
        controller->Initialise();
        return controller;
    }

    // Writes the file and starts the store and the currencies again, as a later run would.
    void SaveAndRestart() {
        Veltrane::SaveController::Save(true);
        Reboot();
        Veltrane::SaveController::Initialise(false);
    }

    // The JSON text last flushed under the key; empty when there is none.
    static std::string StoredJson(std::string_view key) {
        for (const auto& entry : Veltrane::SaveController::globalSave()->saveObjectsList)
            if (entry->hash == Veltrane::KeyHash::Of(key)) return entry->json.value_or("");
        return {};
    }

    std::unique_ptr<Veltrane::CurrenciesDatabase> database;
};
