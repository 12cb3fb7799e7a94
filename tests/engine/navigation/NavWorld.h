/*
 * Gives navigation tests a ready world: the base fixture's engine, one object with a surface, and
 * helpers that add ground, blocks and agents. Ground is worked out as a Block, and each block
 * becomes a child of its owner's object and carries a source tag with its size. SetUp has to run
 * before Ground or Block is called without an owner, because they then fall back on the surface it
 * makes.
 */
#pragma once

#include "tests/fixtures/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"

namespace testing_support {

// A world object carrying a surface, with helpers that put boxes of ground
// (their top face at `top`) under it.
class NavWorld : public EngineTest {
protected:
    static constexpr int kWater = 3;
    static constexpr int kShore = 4;

    void SetUp() override {
        EngineTest::SetUp();
        world = engine::GameObject::Create("World");
        surface = world->AddComponent<engine::NavMeshSurface>();
    }
    engine::NavigationSystem& navigation() { return engine->GetSystem<engine::NavigationSystem>(); }

    // A slab of ground `size` wide (x) and deep (z), its top at `top`.
    engine::GameObject* Ground(engine::Vector3 centerOnTop, float width, float depth, int area = -1,
                               engine::NavMeshSurface* owner = nullptr) {
        // The slab is 1 high, so its centre lies 0.5 under the wanted top: a top at y 2 gives a
        // centre at 1.5 and a slab from 1 to 2.
        return Block(centerOnTop - engine::Vector3{0, 0.5f, 0}, {width, 1.0f, depth}, area, owner);
    }
    engine::GameObject* Block(engine::Vector3 center, engine::Vector3 size, int area = -1,
                              engine::NavMeshSurface* owner = nullptr) {
        engine::GameObject* o =
            engine::GameObject::Create("block", (owner != nullptr ? owner : surface)->gameObject()->transform());
        o->transform()->setPosition(center);
        engine::NavMeshSourceTag* tag = o->AddComponent<engine::NavMeshSourceTag>();
        tag->size = size;
        // A negative area adds no modifier at all, which is not the same as setting area 0.
        if (area >= 0) o->AddComponent<engine::NavMeshModifier>()->SetArea(area);
        return o;
    }
    engine::NavMeshAgent* Agent(engine::Vector3 at) {
        engine::GameObject* o = engine::GameObject::Create("agent");
        o->transform()->setPosition(at);
        return o->AddComponent<engine::NavMeshAgent>();
    }

    engine::GameObject* world = nullptr;
    engine::NavMeshSurface* surface = nullptr;
};

}  // namespace testing_support
