#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Engine;
class Scene;
class Transform;

// A scene object: a name, a tag, a layer, an active flag, a transform and
// components. Scenes own their objects; game code keeps `Ref`s to them.
class GameObject : public Object {
public:
    // Creates an object in the active scene (or the given one), at the root.
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // Creates an object under a parent, in the parent's scene.
    static GameObject* Create(std::string name, Transform* parent);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // The engine of the scene this object was made in.
    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (size_t i = 0; i < components_.size(); ++i)
            if (!IsGone(components_[i].get()))
                if (T* found = ComponentCast::To<T>(components_[i].get(), kinds_[i])) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (size_t i = 0; i < components_.size(); ++i)
            if (!IsGone(components_[i].get()))
                if (T* found = ComponentCast::To<T>(components_[i].get(), kinds_[i])) out.push_back(found);
        return out;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    // Depth first, this object first, children in sibling order. Inactive
    // objects (and what is under them) are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* result = nullptr;
        Walk(includeInactive, [&](const GameObject& o) {
            result = o.GetComponent<T>();
            return result == nullptr;
        });
        return result;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& o) {
            for (T* c : o.GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    // This object, then its parents, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->ParentObject()) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component that registered it;
    // false when none did.
    bool SendMessage(std::string_view operation);

    // Lookups across the loaded scenes (active objects only).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Visits this object and its descendants depth first; the visitor returns
    // false to stop. Inactive subtrees are skipped unless includeInactive.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const;

private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class Transform;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    GameObject* ParentObject() const;
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    static bool IsGone(const Component* c) { return c == nullptr; }
    void RequestDestroy() override;
    void DestroyNow() override;

    Transform* transform_ = nullptr;
    Engine* engine_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<int> kinds_;  // ComponentCast::KindOf of each component, in step with components_
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    size_t sceneIndex_ = 0;
    uint64_t creationOrder_ = 0;
};

}  // namespace engine

namespace engine {

template <class F>
bool GameObject::Walk(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    const int count = ChildCount();
    for (int i = 0; i < count; ++i)
        if (!ChildAt(i)->Walk(includeInactive, visit)) return false;
    return true;
}

}  // namespace engine

#include "engine/core/Transform.h"
