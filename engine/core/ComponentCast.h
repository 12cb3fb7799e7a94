#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The casts behind component queries (`GetComponent<T>` and its kin). Whether
// a component of one concrete type is a T, and where its T part sits, never
// changes, so it is worked out once per pair of types with dynamic_cast and
// then read from a table: a query costs an array read per component instead
// of a walk of the type tree that compares type names as strings. A base type
// still finds every type derived from it, and interfaces are reached as
// dynamic_cast reaches them.
//
// Like the rest of the object model, queries run on the main thread.
class ComponentCast {
public:
    // `kind` is the component's concrete type as `KindOf` numbered it.
    template <class T>
    static T* To(const Component* component, int kind) {
        const auto target = static_cast<size_t>(TargetId<T>());
        const std::vector<std::ptrdiff_t>& row = rows_[static_cast<size_t>(kind)];
        std::ptrdiff_t offset = target < row.size() ? row[target] : kUnknown;
        if (offset == kUnknown) offset = Learn(kind, target, &Probe<T>, component);
        if (offset == kNotA) return nullptr;
        const auto* bytes = reinterpret_cast<const unsigned char*>(component);
        return reinterpret_cast<T*>(const_cast<unsigned char*>(bytes + offset));
    }

    // A number for the component's concrete type, the same for every
    // component of that type. Ask only once the component is whole: while it
    // is built or torn down its type is still (or again) one of its bases.
    static int KindOf(const Component& component);

private:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;

    using Probe_t = std::ptrdiff_t (*)(const Component*);

    template <class T>
    static std::ptrdiff_t Probe(const Component* component) {
        const T* found = dynamic_cast<const T*>(component);
        if (found == nullptr) return kNotA;
        return reinterpret_cast<const unsigned char*>(found) - reinterpret_cast<const unsigned char*>(component);
    }

    template <class T>
    static int TargetId() {
        static const int id = NextTarget();
        return id;
    }

    static int NextTarget();
    static std::ptrdiff_t Learn(int kind, size_t target, Probe_t probe, const Component* component);

    static inline std::vector<std::vector<std::ptrdiff_t>> rows_;
};

}  // namespace engine
