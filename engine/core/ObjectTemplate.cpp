/*
 * Makes object hierarchies by running a stored builder on a fresh root. The public variants differ
 * only in the arguments they pass to Build, where null pointers mean that no position or rotation
 * was asked for.
 */
#include "engine/core/ObjectTemplate.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, Builder builder, bool active)
    : Asset(std::move(name)), builder_(std::move(builder)), active_(active) {}

GameObject* ObjectTemplate::Instantiate(Transform* parent, bool worldPositionStays) const {
    return Build(nullptr, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* ObjectTemplate::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    return Build(nullptr, parent, true, &position, &rotation);
}

GameObject* ObjectTemplate::InstantiateInScene(Scene* scene) const {
    return Build(scene, nullptr, false, nullptr, nullptr);
}

GameObject* ObjectTemplate::Build(Scene* scene, Transform* parent, bool worldPositionStays, const Vector3* position,
                                  const Quaternion* rotation) const {
    // Built where it will live: the given scene, else the parent's.
    if (scene == nullptr && parent != nullptr) scene = parent->gameObject()->scene();
    Engine& engine = scene != nullptr ? scene->engine() : Engine::Current();
    // Stays in scope until Build returns, so it covers the builder, activation, parenting and
    // placement.
    Engine::BuildScope build(engine);
    GameObject* root = GameObject::Create(name(), scene);
    try {
        if (builder_) builder_(*root);
    } catch (const std::exception& e) {
        // After a standard exception the root is kept and returned with whatever the builder had
        // finished; other exceptions leave Build.
        Log::Error("[Engine]: building template '" + name() + "' failed: " + e.what());
    }
    root->SetActive(active_);
    if (parent != nullptr) root->transform()->SetParent(parent, worldPositionStays);
    // Applied after SetParent, so parenting cannot alter the requested placement.
    if (position != nullptr) root->transform()->setPosition(*position);
    if (rotation != nullptr) root->transform()->setRotation(*rotation);
    return root;
}

}  // namespace engine
