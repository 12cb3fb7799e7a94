/*
 * Common base of the physics tests: helpers that make named objects with colliders, a recorder for
 * their trigger callbacks, and a way to step the clock. Sphere and Box attach a recorder that
 * appends to the fixture's one report list, so a test steps and then compares the lines from
 * Reports with those it expects, in order. Object attaches no recorder, which lets a test keep one
 * side of a contact silent.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/fixtures/EngineTest.h"

namespace physics_tests {

// Writes "<own object> <phase> <other object>" for every trigger report.
class TriggerRecorder : public engine::Component {
public:
    explicit TriggerRecorder(std::vector<std::string>* log) : log_(log) {}
    // Runs after the line is logged, so a hook that reads the log finds its own report there. Left
    // empty, it is skipped.
    std::function<void(const std::string& phase, engine::Collider& other)> hook;
    engine::Collider* lastOther = nullptr;

protected:
    void OnTriggerBegin(engine::Collider& other) override { Write("begin", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("stay", other); }
    void OnTriggerEnd(engine::Collider& other) override { Write("end", other); }

private:
    void Write(const std::string& phase, engine::Collider& other) {
        lastOther = &other;
        log_->push_back(gameObject()->name() + " " + phase + " " + other.gameObject()->name());
        if (hook) hook(phase, other);
    }
    // Not owned: the list belongs to whoever made the recorder and has to outlive it.
    std::vector<std::string>* log_;
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    engine::GameObject* Object(const std::string& name, engine::Vector3 position) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->setPosition(position);
        return o;
    }
    engine::SphereCollider* Sphere(const std::string& name, engine::Vector3 position, float radius,
                                   bool trigger = false) {
        engine::GameObject* o = Object(name, position);
        auto* c = o->AddComponent<engine::SphereCollider>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        o->AddComponent<TriggerRecorder>(&reports);
        return c;
    }
    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                             bool trigger = false) {
        engine::GameObject* o = Object(name, position);
        auto* c = o->AddComponent<engine::BoxCollider>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        o->AddComponent<TriggerRecorder>(&reports);
        return c;
    }
    // The reports since the last call.
    std::vector<std::string> Reports() {
        // Swapping with an empty list hands the lines over and clears the store at once, so a test
        // can also call this just to drop earlier reports.
        std::vector<std::string> out;
        out.swap(reports);
        return out;
    }
    // One frame of exactly one physics step.
    void PhysicsStep(int steps = 1) { Step(steps, engine->clocks().fixedDeltaTime); }

    std::vector<std::string> reports;
};

}  // namespace physics_tests
