/*
 * Owns a scene's objects in a list whose order carries no meaning: each object remembers its
 * index, so taking one out needs no search there. The roots are a separate, ordered list of plain
 * pointers, which Add leaves untouched.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex, int id)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex), id_(id) {}

Scene::~Scene() {
    // Children before parents, as the engine destroys them.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

void Scene::Add(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Take(GameObject* object) {
    size_t index = object->sceneIndex_;
    if (index >= objects_.size() || objects_[index].get() != object) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(objects_[index]);
    // Taking B from [A, B, C] moves C into slot 1 and sets its sceneIndex_ to 1, leaving [A, C].
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    RemoveRoot(object);
    taken->scene_ = nullptr;
    return taken;
}

void Scene::AddRoot(GameObject* object, int index) {
    // An object already listed keeps its place, so moving a root means removing it first.
    if (std::find(roots_.begin(), roots_.end(), object) != roots_.end()) return;
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(object);
    else
        roots_.insert(roots_.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) { std::erase(roots_, object); }

}  // namespace engine
