#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Every live object of one type, oldest first, kept by that type's own
// constructor and destructor. What is asked for every frame (the main
// camera, the canvases to fit) reads this short list instead of walking
// every object of every scene. It holds raw pointers only because each
// object takes itself out as it goes; it spans engines, so readers keep to
// the objects of theirs.
template <class T>
class LiveList {
public:
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) {
        std::vector<T*>& items = Items();
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
    }
    static const std::vector<T*>& All() { return Items(); }

private:
    // Never freed: an object that outlives the statics at exit may still take
    // itself out.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

}  // namespace engine
