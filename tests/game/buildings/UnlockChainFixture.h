/*
 * Drives an unlock chain the way a player would: resources are carried to a purchase point, and
 * construction hits may follow before the tile opens. SetUp prepares currencies, layers and
 * scripted input; LoadTile then builds the tile, and the static lookups find it by name at each
 * call. Restart keeps the save but not the world, so LoadTile or LoadWorld has to run again before
 * a lookup or an old pointer is used.
 */
#pragma once

#include <string>
#include <vector>

#include "content/ProjectLayers.h"
#include "content/game/ResourceTemplates.h"
#include "content/worlds/elements/BuildingPlotBuilder.h"
#include "content/worlds/elements/GroundTileBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "game/buildings/ConstructionPointBehavior.h"
#include "game/buildings/PurchasePoint.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/drops/IGroundOpenable.h"
#include "tests/game/player/PlayerFixture.h"

// An object on a tile that writes what the tile tells it.
class RecordingOpenable : public engine::Component, public Veltrane::IGroundOpenable {
public:
    // Kept in order and with repeats, so comparing the whole list also catches a message told
    // twice.
    std::vector<std::string> calls;
    void OnGroundOpen(bool immediately) override { calls.push_back(immediately ? "open now" : "open"); }
    void OnGroundHidden(bool immediately) override { calls.push_back(immediately ? "hidden now" : "hidden"); }
};

// The player in a 40 x 40 clearing with a closed tile north of it (z 20 to
// 32) whose chain the test sets, and carried wood and stone that fly.
class UnlockChainFixture : public testing_support::PlayerFixture {
protected:
    static constexpr engine::Vector3 kTileCentre{0.0f, 0.0f, 26.0f};
    static constexpr engine::Vector2 kTileSize{12.0f, 12.0f};
    static constexpr engine::Vector3 kPurchaseAt{-4.0f, 0.0f, 10.0f};
    static constexpr engine::Vector3 kConstructionAt{4.0f, 0.0f, 10.0f};

    void SetUp() override {
        PlayerFixture::SetUp();
        content::ProjectLayers::Define();
        for (auto& currency : currencies.currencies) {
            // Coins keep their settings; the other currencies get a flying prefab and are counted
            // in the inventory.
            if (currency.currencyType == Veltrane::CurrencyType::Coins) continue;
            currency.data.flyingResPrefab = content::ResourceTemplates::Get().Flying(currency.currencyType);
            currency.data.useInventory = true;
        }
        UseScripted();
    }

    // The game again on the same save, with the fixture's layers and input.
    void Restart() {
        RestartGame();
        content::ProjectLayers::Define();
        inputHolder = engine::GameObject::Create("[Input]");
        // The holder has to survive the world loads that follow a restart, or the scripted input
        // would go with the old world.
        engine->KeepAcrossLoads(inputHolder);
        UseScripted();
    }

    // The fixed id "tile" names the saved progress, so loading the same chain after Restart
    // continues where it stopped.
    static content::UnlockChainSettings TileChain(std::vector<Veltrane::Resource> cost, bool construction = true,
                                                  int hits = 3) {
        return {"tile", std::move(cost), kPurchaseAt, construction, hits, kConstructionAt};
    }
    // Loads the world with the tile (and whatever `more` adds).
    void LoadTile(const content::UnlockChainSettings& settings,
                  std::function<void(content::WorldBuilder&, const content::GroundTileBuilder::Tile&)> more = {}) {
        LoadWorld([settings, more](content::WorldBuilder& world) {
            const auto tile = content::GroundTileBuilder::Build(world, kTileCentre, kTileSize, settings);
            // Runs while the world is still being built, so a test can alter the chain or tile
            // before they initialise.
            if (more) more(world, tile);
        });
    }

    static Veltrane::GroundTileComplexBehavior* Chain() {
        engine::GameObject* tile = engine::GameObject::Find("Ground Tile 1");
        return tile != nullptr ? tile->GetComponent<Veltrane::GroundTileComplexBehavior>() : nullptr;
    }
    static Veltrane::GroundTileBehavior* Tile() {
        engine::GameObject* tile = engine::GameObject::Find("Ground Tile 1");
        return tile != nullptr ? tile->GetComponent<Veltrane::GroundTileBehavior>() : nullptr;
    }
    // Gives null once the purchase point has removed itself, but needs the tile to exist, since
    // Chain() is used unchecked.
    static Veltrane::PurchasePoint* Purchase() { return Chain()->purchaser.get(); }
    static Veltrane::ConstructionPointBehavior* Construction() { return Chain()->constructionPoint.get(); }

    static void Carry(Veltrane::CurrencyType type, std::int32_t amount) {
        // Replaces the balance: setting 5 after 3 leaves 5, not 8.
        Veltrane::CurrenciesController::Set(type, amount);
    }
    // Into the purchase zone and back out after `seconds`.
    void VisitPurchasePoint(float seconds) {
        PlaceAt(kPurchaseAt);
        RunSeconds(seconds);
        PlaceAt({0.0f, 0.0f, 0.0f});
        RunSeconds(1.0f);  // whatever is still in flight lands
    }
    static bool Walkable(engine::Vector3 point) {
        engine::NavMeshHit hit;
        // The radius of 0.3 keeps neighbouring ground from answering: the tile's centre at z 26 is
        // 6 units from its nearest edge at z 20.
        return engine::NavMesh::SamplePosition(point, hit, 0.3f, engine::NavMesh::AllAreas);
    }
    // Writes 6 Wood and 2 Stone as "6Wood 2Stone ", with the trailing space, and an empty list as
    // an empty string.
    static std::string Shown(const Veltrane::ResourcesList& list) {
        std::string text;
        for (const Veltrane::Resource& r : list)
            text += std::to_string(r.amount) + Veltrane::ToString(r.currency) + " ";
        return text;
    }
};
