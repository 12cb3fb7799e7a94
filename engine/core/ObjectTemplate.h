#pragma once

#include <functional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// What the editor would keep as a prefabricated object: a builder that makes
// an object hierarchy with its field values. Each instantiation builds a fresh
// copy; an active copy wakes and enables at once, an inactive one on its first
// activation.
class ObjectTemplate : public Asset {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder builder, bool active = true);

    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;
    GameObject* InstantiateInScene(Scene* scene) const;

    bool active() const { return active_; }

private:
    GameObject* Build(Scene* scene, Transform* parent, bool worldPositionStays, const Vector3* position,
                      const Quaternion* rotation) const;
    Builder builder_;
    bool active_;
};

}  // namespace engine
