/*
 * Builds a complete, working storage for the storage and pile tests: two trigger zones, a canvas
 * with its "full" text and the storage component, wired together before the object is switched on.
 * Carriers are created out of reach, and a test starts a transfer by moving one into a zone and
 * stepping frames. Restart plays the end of one run and the start of the next, after which a test
 * builds its storages anew and lets them load their records.
 */
#pragma once

#include <string>
#include <vector>

#include "content/ProjectLayers.h"
#include "engine/physics/BoxCollider.h"
#include "game/buildings/ResourcesCanvas.h"
#include "game/storages/ComplexResourceStorageBehavior.h"
#include "game/storages/SimpleResourceStorageBehavior.h"
#include "game/zones/ResourceGivingPointBehavior.h"
#include "game/zones/ResourceTakingPointBehavior.h"
#include "tests/game/zones/ZonesFixture.h"

// Storages with a taking zone at the origin and a giving zone at x 5, each
// 2 units wide, and carriers on the player's layer that step into them.
class StoragesFixture : public ZonesFixture {
protected:
    // With boxes 2 units wide the zones cover x -1 to 1 and x 4 to 6, so a carrier in one is not
    // in the other, and x 20 is outside both.
    static constexpr engine::Vector3 kTakingAt{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kGivingAt{5.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kAway{20.0f, 0.0f, 0.0f};

    // A later run: the store written and read again, the framework up again.
    void Restart() {
        // The order matters: the store is written and read back first, then the layers and the
        // tween object are set up again, and the controller starts last.
        SaveAndRestart();
        content::ProjectLayers::Define();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        StartController();
    }

    template <class Storage>
    Storage* MakeStorage(const std::string& name = "Storage") {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Kept off until the zones and canvas are assigned at the end, so that the parts are first
        // enabled on a fully wired object.
        object->SetActive(false);
        auto* taking = Zone<Veltrane::ResourceTakingPointBehavior>(*object, kTakingAt);
        auto* giving = Zone<Veltrane::ResourceGivingPointBehavior>(*object, kGivingAt);
        // No waiting between transfers, so the tests can count on a few frames to move what they
        // need.
        taking->cooldown = 0.0f;
        giving->cooldown = 0.0f;
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", object->transform());
        auto* canvas = canvasObject->AddComponent<Veltrane::ResourcesCanvas>();
        engine::GameObject* fullText = engine::GameObject::Create("Full", canvasObject->transform());
        canvas->fullText = fullText->AddComponent<engine::Text>();
        auto* storage = object->AddComponent<Storage>();
        storage->resourceTakingPoint = taking;
        storage->resourceGivingPoint = giving;
        storage->resourceCanvas = canvas;
        object->SetActive(true);
        return storage;
    }
    FakeGiver* Giver(Veltrane::CurrencyType type, std::int32_t amount) {
        // Starts outside both zones so that nothing moves until the test places it. More kinds can
        // be added to stock before that.
        auto* giver = MakeCarrier<FakeGiver>("Giver", content::ProjectLayers::kCharacter, kAway);
        giver->stock[type] = amount;
        return giver;
    }
    FakeTaker* Taker(Veltrane::CurrencyType type, std::int32_t amount) {
        auto* taker = MakeCarrier<FakeTaker>("Taker", content::ProjectLayers::kCharacter, kAway);
        // The accepted kind and the amount still wanted are set separately; wanted falls as
        // resources are handed over, so 0 means the taker is served.
        taker->kinds = {type};
        taker->wanted[type] = amount;
        return taker;
    }
    static Veltrane::ResourcesCanvas& CanvasOf(Veltrane::ResourceStorageBehavior& storage) {
        // The cast is unchecked and holds because MakeStorage assigns a ResourcesCanvas. Don't use
        // it on a storage wired in another way.
        return *static_cast<Veltrane::ResourcesCanvas*>(storage.resourceCanvas.get());
    }
    // Joins amount and kind with a space after each entry, so one entry reads "10Wood " with a
    // trailing space that the expected strings must include.
    static std::string Shown(const Veltrane::ResourcesList& list) {
        std::string text;
        for (const Veltrane::Resource& r : list)
            text += std::to_string(r.amount) + Veltrane::ToString(r.currency) + " ";
        return text;
    }

private:
    template <class ZoneType>
    static ZoneType* Zone(engine::GameObject& parent, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Zone", parent.transform());
        // Placed in world coordinates after parenting, so the zone ends up at the given point
        // wherever the parent stands.
        object->transform()->setPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->setIsTrigger(true);
        box->setSize({2.0f, 2.0f, 2.0f});
        return object->AddComponent<ZoneType>();
    }
};
