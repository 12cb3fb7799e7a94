/*
 * Puts workers, trees and a simple storage into a small test world and lets tests reach them by
 * name or number. SetUp prepares the currencies before a world is loaded, AddTree places sources
 * while it is being built, and the lookups serve the test afterwards. The storage draws goods from
 * its assigned worker frame by frame, so storing can be tested without a real building.
 */
#pragma once

#include <vector>

#include "content/worlds/elements/HelperBuilder.h"
#include "content/worlds/elements/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/workers/GatheringTask.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/HelperStateMachine.h"
#include "game/workers/IResourceStorageTarget.h"
#include "game/workers/StoreResourcesTask.h"
#include "game/workers/TaskHandler.h"
#include "game/world/BaseWorldBehavior.h"
#include "tests/game/buildings/UnlockChainFixture.h"

// A stand-in storage: a zone that takes one unit a frame of what it stores
// from a worker standing within a unit of it, up to its capacity.
class FakeStorage : public engine::Component, public Veltrane::IResourceStorageTarget {
public:
    std::vector<Veltrane::CurrencyType> stored{Veltrane::CurrencyType::Wood};
    int capacity = 100;
    int held = 0;
    // Set by the test. The storage draws from this one worker, and with none set it stays idle.
    engine::Ref<Veltrane::HelperBehavior> worker;
    // Held for the test; the storage itself neither creates nor reads it.
    std::shared_ptr<Veltrane::StoreResourcesTask> task;

    bool IsHelperTaskActive() const override { return true; }
    bool IsStorageObjectActive() const override { return gameObject()->activeInHierarchy(); }
    bool IsStorageFull() const override { return held >= capacity; }
    const std::vector<Veltrane::CurrencyType>& StoredResources() const override { return stored; }
    engine::Transform* TakingPointTransform() const override { return transform(); }

protected:
    void OnFrame() override {
        Veltrane::HelperBehavior* helper = worker.get();
        // The null check must come first, as the rest reads the worker. A worker whose giving is
        // blocked keeps its goods, even inside the zone.
        if (helper == nullptr || helper->IsResourceGivingBlocked() || IsStorageFull()) return;
        // Measured from the centre of the zone: at 1.5 units exactly the storage still takes,
        // beyond that it does not.
        if (engine::Vector3::Distance(helper->Position(), transform()->position()) > 1.5f) return;
        for (Veltrane::CurrencyType kind : stored) {
            if (helper->GetResourceCount(kind) <= 0) continue;
            helper->GiveResource({kind, 1});
            ++held;
            // Ends the frame after one unit, so the order of `stored` sets the order of delivery.
            // With wood before stone, a worker holding 2 wood and 1 stone hands over wood, wood,
            // stone in three frames.
            return;
        }
    }
};

// The player in the test clearing, with workers and trees the test places.
class WorkersFixture : public UnlockChainFixture {
protected:
    void SetUp() override {
        UnlockChainFixture::SetUp();
        // Taken by reference, so the prefabs land in the fixture's own entries and not in copies.
        // Coins keep what they had.
        for (auto& currency : currencies.currencies)
            if (currency.currencyType != Veltrane::CurrencyType::Coins)
                currency.data.dropResPrefab = content::ResourceTemplates::Get().Drop(currency.currencyType);
    }

    static Veltrane::HelperBehavior* Helper(const std::string& id) {
        // Matches the name a built worker carries, "Helper c1" for the id "c1". No such object, or
        // one without the behavior, gives null.
        engine::GameObject* object = engine::GameObject::Find("Helper " + id);
        return object != nullptr ? object->GetComponent<Veltrane::HelperBehavior>() : nullptr;
    }
    static Veltrane::ResourceSourceBehavior* Tree(int index) {
        engine::GameObject* object = engine::GameObject::Find("Tree " + std::to_string(index));
        return object != nullptr ? object->GetComponent<Veltrane::ResourceSourceBehavior>() : nullptr;
    }
    static Veltrane::TaskHandler& Tasks(const Veltrane::HelperBehavior& helper) {
        // Dereferenced unchecked: the worker must already be linked to a loaded world.
        return *helper.LinkedWorldBehavior()->TaskHandler();
    }
    static engine::GameObject* AddTree(content::WorldBuilder& world, engine::Vector3 at) {
        engine::GameObject* tree = content::TreeBuilder::Build(world, at);
        // Set while the world is still being built, before the source registers its task; the
        // field holds a plain int, hence the cast.
        tree->GetComponent<Veltrane::ResourceSourceBehavior>()->helperTaskType =
            static_cast<int>(Veltrane::HelperTaskType::GatherWood);
        return tree;
    }
    static Veltrane::HelperStateMachineState StateOf(const Veltrane::HelperBehavior& helper) {
        return static_cast<Veltrane::HelperStateMachineState>(helper.StateMachine()->GetCurentState());
    }
};
