/*
 * Builds the world that chest tests run in and gives them ways to collect and count what falls out
 * of a chest. Set-up layers the save store, a currency database with one drop template per
 * gathered kind, walkable ground and a distant player on top of the drop fixture. The controller
 * and the currencies refer to the database and templates by plain pointer, so the fixture owns
 * both and frees them last. Tests then read drops back through the currency's own pool, or let a
 * hitter record the amounts it takes.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesDatabase.h"
#include "game/core/pools/Pool.h"
#include "game/core/save/SaveController.h"
#include "game/navigation/DistanceToggle.h"
#include "game/sources/IHitter.h"
#include "tests/game/drops/DropsFixture.h"

// A hitter that may want its drops brought to it; it takes every drop offered.
class ChestsHitter : public engine::Component, public Veltrane::IHitter {
public:
    bool autoPick = false;
    std::vector<std::int32_t> taken;
    bool AutoPickResources() const override { return autoPick; }
    engine::Transform* SnappingTransform() const override { return transform(); }
    void OnResourcePickPerformed(Veltrane::ResourceDropBehavior* drop) override {
        // The amount is noted before the drop is told it was picked, so the list keeps the value
        // as it was offered.
        taken.push_back(drop->DropAmount());
        drop->OnObjectPicked(this, false);
    }
};

// Walkable ground, the save store, coins and the gathered kinds with their
// drop pools, and a player for the proximity watch (far away at the start).
class ChestsFixture : public DropsFixture {
protected:
    // About 56.6 units from the origin, where the ground is centred; tests that need the player
    // near a chest have to move it.
    static constexpr engine::Vector3 kFarAway{40.0f, 0.0f, 40.0f};

    void SetUp() override {
        DropsFixture::SetUp();
        Veltrane::SaveController::Initialise(false);
        database = std::make_unique<Veltrane::CurrenciesDatabase>("Currencies");
        database->currencies = {{Veltrane::CurrencyType::Coins, 0},
                                {Veltrane::CurrencyType::Wood, 0},
                                {Veltrane::CurrencyType::Stone, 0},
                                {Veltrane::CurrencyType::Fish, 0}};
        for (auto& currency : database->currencies) {
            // Coins get no drop template, so DropsOut is meant for the gathered kinds.
            if (currency.currencyType == Veltrane::CurrencyType::Coins) continue;
            const Veltrane::CurrencyType type = currency.currencyType;
            // The lambda copies the kind, so the template does not depend on this loop's locals
            // when it builds a drop later. Holding templates by unique_ptr keeps their addresses
            // fixed while the vector grows, which the raw pointer stored in the currency relies
            // on.
            auto& made = dropTemplates.emplace_back(
                std::make_unique<engine::ObjectTemplate>("Drop", [type](engine::GameObject& root) {
                    root.AddComponent<Veltrane::ResourceDropBehavior>()->currencyType = type;
                }));
            currency.data.dropResPrefab = made.get();
        }
        auto* controller =
            engine::GameObject::Create("Game Controller")->AddComponent<Veltrane::CurrenciesController>();
        controller->currenciesDatabase = database.get();
        controller->Initialise();
        Ground({0, 0, 0}, 60, 60);
        BuildMesh();
        player = engine::GameObject::Create("Player");
        player->transform()->setPosition(kFarAway);
        Veltrane::DistanceToggle::Initialise(player->transform());
    }
    void TearDown() override {
        // The base goes first, while the database and templates still exist, since the currencies
        // point at the templates and the controller at the database.
        DropsFixture::TearDown();
        database.reset();
        dropTemplates.clear();
    }

    ChestsHitter* Hitter(engine::Vector3 at, bool autoPick) {
        engine::GameObject* object = engine::GameObject::Create("Worker");
        object->transform()->setPosition(at);
        auto* hitter = object->AddComponent<ChestsHitter>();
        hitter->autoPick = autoPick;
        return hitter;
    }

    // The amounts of the drops of a kind lying in the world (or in flight), in
    // increasing order.
    static std::vector<std::int32_t> DropsOut(Veltrane::CurrencyType type) {
        std::vector<std::int32_t> out;
        Veltrane::Pool* pool = Veltrane::CurrenciesController::GetCurrency(type)->Data().DropResPool();
        // The pool also holds inactive objects, and may hold empty entries, so both are skipped.
        // Sorting below lets tests compare against a fixed list whatever the pool's order.
        for (const auto& object : pool->PooledObjects())
            if (object && object->activeSelf())
                out.push_back(object->GetComponent<Veltrane::ResourceDropBehavior>()->DropAmount());
        std::sort(out.begin(), out.end());
        return out;
    }

    std::unique_ptr<Veltrane::CurrenciesDatabase> database;
    std::vector<std::unique_ptr<engine::ObjectTemplate>> dropTemplates;
    engine::GameObject* player = nullptr;
};
