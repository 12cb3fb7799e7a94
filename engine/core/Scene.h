#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// A loaded scene: it owns its objects. Per-scene state of other engine parts
// (render settings, say) hangs on it as an extension keyed by type.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex, int id);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The engine that loaded this scene: how its objects reach theirs.
    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int id() const { return id_; }
    bool isLoaded() const { return loaded_; }

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    size_t objectCount() const { return objects_.size(); }

    template <class T>
    T& Extension() {
        auto it = extensions_.find(std::type_index(typeid(T)));
        if (it == extensions_.end()) it = extensions_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
        return *std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    T* FindExtension() const {
        auto it = extensions_.find(std::type_index(typeid(T)));
        return it == extensions_.end() ? nullptr : std::static_pointer_cast<T>(it->second).get();
    }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    void Add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Take(GameObject* object);
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    int id_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

}  // namespace engine
