#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/core/tween/Tween.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/energy/EnergyController.h"
#include "game/navigation/WorldItemCollector.h"
#include "game/sources/IResourcePicker.h"
#include "tests/engine/navigation/NavWorld.h"

// An actor drops fly to: it notes every offer and takes the drop when told to.
class FakePicker : public engine::Component, public Veltrane::IResourcePicker {
public:
    bool accepts = false;
    int offers = 0;
    bool AutoPickResources() const override { return true; }
    engine::Transform* SnappingTransform() const override { return transform(); }
    void OnResourcePickPerformed(Veltrane::ResourceDropBehavior* drop) override {
        ++offers;
        if (accepts) drop->OnObjectPicked(this, true);
    }
};

// A world for walkable ground, the tween engine and the dropped-item
// collector; the seeded generator starts from the same state in every test.
class DropsFixture : public testing_support::NavWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        NavWorld::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        Veltrane::WorldItemCollector::Initialise();
        engine::Random::InitState(7);
    }
    // Builds the mesh over the ground put down so far.
    void BuildMesh() {
        surface->BuildNavMesh();
        Step(1, kFrame);
    }
    void Run(float seconds) { engine->StepSeconds(seconds, kFrame); }

    Veltrane::ResourceDropBehavior* MakeDrop(Veltrane::CurrencyType type = Veltrane::CurrencyType::Wood,
                                             float verticalOffset = 0.0f) {
        auto* drop = engine::GameObject::Create("Drop")->AddComponent<Veltrane::ResourceDropBehavior>();
        drop->currencyType = type;
        drop->verticalOffset = verticalOffset;
        return drop;
    }
    engine::Transform* Thrower(engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Tree");
        object->transform()->setPosition(at);
        return object->transform();
    }
    FakePicker* Picker(engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Picker");
        object->transform()->setPosition(at);
        return object->AddComponent<FakePicker>();
    }
    static bool OnMesh(engine::Vector3 point) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(point, hit, 0.1f, engine::NavMesh::AllAreas);
    }
};
