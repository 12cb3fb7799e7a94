/*
 * Supplies the scene and the fake carriers for zone tests. A zone under test reads amounts from
 * FakeGiver and FakeTaker through their interfaces and moves resources by calling GiveResource and
 * TakeResource; the fakes adjust their maps at once and keep a record for the test to check.
 * ZonesFixture prepares currencies, layers, tweens and the random seed, then builds trigger zones
 * and colliding carriers. Nothing moves until Frame advances the engine, so a test can finish
 * setting up objects after creating them.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/ProjectLayers.h"
#include "content/game/ResourceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "game/core/tween/Tween.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/resources/Resource.h"
#include "game/zones/IResourceGiver.h"
#include "game/zones/IResourceTaker.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

// A carrier with a stock of its own; it notes what it gave and when.
class FakeGiver : public engine::Component, public Veltrane::IResourceGiver {
public:
    std::map<Veltrane::CurrencyType, std::int32_t> stock;
    std::vector<Veltrane::Resource> given;
    // Far before time zero, so a new giver counts as having last given long ago under any cooldown
    // shorter than 1000 seconds.
    float lastGiven = -1000.0f;
    bool blocked = false;
    bool isPlayer = false;

    engine::Vector3 FlyingResourceSpawnPosition() const override { return transform()->position(); }
    float LastTimeResourceGiven() const override { return lastGiven; }
    bool IsResourceGivingBlocked() const override { return blocked; }
    bool HasResource(const Veltrane::Resource& r) const override { return GetResourceCount(r.currency) >= r.amount; }
    // Looks the kind up without adding it to the map; a kind that was never stocked counts as 0.
    std::int32_t GetResourceCount(Veltrane::CurrencyType type) const override {
        auto found = stock.find(type);
        return found == stock.end() ? 0 : found->second;
    }
    // Does not check the stock, so the caller must stay within GetResourceCount; a larger amount
    // would take the count below zero.
    void GiveResource(const Veltrane::Resource& r) override {
        stock[r.currency] -= r.amount;
        given.push_back(r);
        lastGiven = engine::Time::time();
    }
    // Kinds that were given away stay in the map with a count of 0, so the amounts have to be
    // looked at and not just whether the map is empty.
    bool HasResources() const override {
        for (const auto& [type, amount] : stock)
            if (amount > 0) return true;
        return false;
    }
    bool IsPlayer() const override { return isPlayer; }
};

// A taker that wants set amounts; a flying resource counts as received the
// moment it is handed over.
class FakeTaker : public engine::Component, public Veltrane::IResourceTaker {
public:
    // Kept apart from the wanted amounts so that a test can list a kind while wanting none of it,
    // which is how a full taker is made.
    std::vector<Veltrane::CurrencyType> kinds;
    std::map<Veltrane::CurrencyType, std::int32_t> wanted;
    std::vector<Veltrane::Resource> received;
    std::vector<bool> fromPlayer;
    int rejections = 0;
    bool blocked = false;

    // Lowers the need at hand-over, so the next batch is already limited by what remains: 30
    // wanted less 28 received leaves 2. The flying object is then switched off, and its type and
    // amount are read before that.
    void TakeResource(Veltrane::FlyingResourceBehavior* flying, bool player) override {
        received.emplace_back(flying->ResourceType(), flying->Amount());
        fromPlayer.push_back(player);
        wanted[flying->ResourceType()] -= flying->Amount();
        flying->gameObject()->SetActive(false);
    }
    const std::vector<Veltrane::CurrencyType>& RequiredResources() const override { return kinds; }
    engine::Vector3 FlyingResourceDestination() const override { return transform()->position(); }
    std::int32_t RequiredMaxAmount(Veltrane::CurrencyType type) const override {
        auto found = wanted.find(type);
        return found == wanted.end() ? 0 : found->second;
    }
    bool IsResourceTakingBlocked() const override { return blocked; }
    void Rejected() override { ++rejections; }
};

// The currencies with flying resources for Wood and Stone, the tween engine
// and the project's layers.
class ZonesFixture : public CurrenciesFixture {
protected:
    // Exact in binary: the cooldown tests count frames.
    static constexpr float kFrame = 0.0625f;

    // The base fixture runs first because the database filled in here comes from it. Flying
    // prefabs are assigned before StartController, so the controller starts with them in place;
    // Coins gets none.
    void SetUp() override {
        CurrenciesFixture::SetUp();
        content::ProjectLayers::Define();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        for (auto& currency : database->currencies)
            if (currency.currencyType != Veltrane::CurrencyType::Coins)
                currency.data.flyingResPrefab = content::ResourceTemplates::Get().Flying(currency.currencyType);
        StartController();
        // Seeding comes last, so random numbers drawn by the steps above cannot shift the sequence
        // a test sees.
        engine::Random::InitState(3);
    }
    void Frame(int frames = 1) { Step(frames, kFrame); }

    // The box is a trigger, so it reports overlaps without blocking anyone. It reaches 1 unit from
    // its centre, and a carrier's radius of 0.3 adds to that: at 0.5 along an axis a carrier is
    // inside, at 20 it is well outside.
    template <class Zone>
    Zone* MakeZone(engine::Vector3 at = {}) {
        engine::GameObject* object = engine::GameObject::Create("Zone");
        object->transform()->setPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->setIsTrigger(true);
        box->setSize({2.0f, 2.0f, 2.0f});
        return object->AddComponent<Zone>();
    }
    // The default position lies clear of a zone at the origin, so a carrier starts outside unless
    // the test places it.
    template <class Carrier>
    Carrier* MakeCarrier(const std::string& name, int layer, engine::Vector3 at = {20.0f, 0.0f, 0.0f}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->setLayer(layer);
        object->transform()->setPosition(at);
        object->AddComponent<engine::SphereCollider>()->setRadius(0.3f);
        return object->AddComponent<Carrier>();
    }
};
