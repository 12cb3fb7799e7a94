/*
 * Creates scene objects, attaches their components, and answers lookups by name or tag across the
 * loaded scenes. The scene owns each object and the object owns its components, while the engine
 * is told of each attachment, change of active state and destruction, and carries out the
 * consequences. A new object must know its engine before its first component is attached, since
 * attaching reports to that engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

// With no scene given, a running engine is required, because Engine::Current stops the program
// without one. If that engine has no active scene, an "Untitled" one is created to hold the
// object.
GameObject* GameObject::Create(std::string name, Scene* scene) {
    Engine& engine = scene != nullptr ? scene->engine() : Engine::Current();
    if (scene == nullptr) scene = engine.activeScene();
    if (scene == nullptr) scene = engine.CreateScene("Untitled");
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->engine_ = &engine;
    engine.RegisterObject(*object);
    object->scene_ = scene;
    scene->Add(std::move(owned));
    scene->AddRoot(object);
    object->Attach(std::make_unique<Transform>());
    // The transform is the first component attached, so it is at the front. Until this line
    // transform_ is null, and calls that go through it, such as SetActive or ChildCount, can't be
    // used.
    object->transform_ = static_cast<Transform*>(object->components_.front().get());
    return object;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent != nullptr ? parent->gameObject()->scene() : nullptr;
    GameObject* object = Create(std::move(name), scene);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // Lookups read kinds_ and components_ by the same index, so both grow before the engine hears
    // of the component.
    kinds_.push_back(ComponentCast::KindOf(*raw));
    components_.push_back(std::move(component));
    engine().OnComponentAttached(*raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy();
    bool inHierarchy = active && parentActive;
    // Under an inactive parent, SetActive(true) changes only activeSelf_: inHierarchy is false, as
    // before, and the engine isn't called.
    if (inHierarchy == activeInHierarchy_) return;
    engine().OnHierarchyActiveChanged(*this, inHierarchy);
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

int GameObject::ChildCount() const { return transform_->childCount(); }

GameObject* GameObject::ChildAt(int index) const { return transform_->GetChild(index)->gameObject(); }

bool GameObject::SendMessage(std::string_view operation) {
    bool any = false;
    // Targets are collected first because an operation may attach or destroy components, which
    // would upset a loop over components_. Components attached meanwhile are not called.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        if (c && c->HasOperation(operation)) targets.emplace_back(c.get());
    for (Ref<Component>& ref : targets) {
        if (Component* c = ref.get()) {
            c->CallOperation(operation);
            any = true;
        }
    }
    return any;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    for (Scene* scene : Engine::Current().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->Walk(false, [&](const GameObject& o) {
                if (o.name() == name) found = const_cast<GameObject*>(&o);
                // Returning false ends the walk at the first match.
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Walks every loaded scene even when the first object matches.
    std::vector<GameObject*> all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : Engine::Current().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->Walk(false, [&](const GameObject& o) {
                if (o.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&o));
                return true;
            });
        }
    }
    return out;
}

void GameObject::RequestDestroy() {
    destroyRequested_ = true;
    engine().QueueDestroy(*this);
}

void GameObject::DestroyNow() { engine().DestroyGameObjectNow(*this); }

}  // namespace engine
