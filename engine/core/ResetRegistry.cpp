/*
 * Collects reset functions with their dependencies and runs them all on request. DependencyOrder
 * sorts dependencies ahead of their dependents, and both ResetAll and RunOrder walk that list
 * backwards, so a hook is reset while what it depends on is still intact. A hook is identified by
 * its function pointer; the name serves for messages and for breaking ties.
 */
#include "engine/core/ResetRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

struct Entry {
    std::string name;
    ResetRegistry::Hook hook;
    std::vector<ResetRegistry::Hook> dependsOn;
};

struct RegistryState {
    std::vector<Entry> entries;
    bool running = false;
};

// Built on first use, so hooks registered from other files' start-up code
// always find it.
RegistryState& State() {
    static RegistryState state;
    return state;
}

const Entry* Find(const std::vector<Entry>& entries, ResetRegistry::Hook hook) {
    const auto found = std::find_if(entries.begin(), entries.end(), [hook](const Entry& e) { return e.hook == hook; });
    return found != entries.end() ? &*found : nullptr;
}

// Checked when ordering rather than in Register, since a dependency may register later during
// start-up. Doing it first also keeps a missing hook from being reported as a cycle.
void CheckDependencies(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries)
        for (ResetRegistry::Hook dependency : entry.dependsOn)
            if (Find(entries, dependency) == nullptr)
                throw std::logic_error("[ResetRegistry]: " + entry.name +
                                       " depends on a reset hook that was never registered");
}

// Dependencies first; among hooks free to go, by name, so the order does not
// depend on the order in which files started up.
std::vector<const Entry*> DependencyOrder(const std::vector<Entry>& entries) {
    CheckDependencies(entries);
    std::vector<const Entry*> order;
    std::vector<const Entry*> left;
    for (const Entry& entry : entries) left.push_back(&entry);
    auto placed = [&order](ResetRegistry::Hook hook) {
        return std::any_of(order.begin(), order.end(), [hook](const Entry* e) { return e->hook == hook; });
    };
    // Each round places the ready hook with the smallest name. If A depends on B, and B and C are
    // free, the rounds pick B, A, C, so resets run C, A, B.
    while (!left.empty()) {
        const Entry* next = nullptr;
        for (const Entry* candidate : left) {
            const bool ready = std::all_of(candidate->dependsOn.begin(), candidate->dependsOn.end(), placed);
            if (ready && (next == nullptr || candidate->name < next->name)) next = candidate;
        }
        // Hooks remain but none is ready, which means a cycle. The message lists all that are
        // left, including any that merely depend on the cycle.
        if (next == nullptr) {
            std::string names;
            for (const Entry* stuck : left) names += (names.empty() ? "" : ", ") + stuck->name;
            throw std::logic_error("[ResetRegistry]: reset hooks depend on each other in a cycle: " + names);
        }
        order.push_back(next);
        std::erase(left, next);
    }
    return order;
}

}  // namespace

void ResetRegistry::Register(std::string_view name, Hook hook, std::initializer_list<Hook> dependsOn) {
    RegistryState& state = State();
    // A repeated hook keeps its first name and dependencies.
    if (hook == nullptr || Find(state.entries, hook) != nullptr) return;
    state.entries.push_back(Entry{std::string(name), hook, std::vector<Hook>(dependsOn)});
}

void ResetRegistry::ResetAll() {
    RegistryState& state = State();
    if (state.running) throw std::logic_error("[ResetRegistry]: ResetAll called from inside a reset hook");
    // Function pointers are copied out because a hook that registers or unregisters others would
    // invalidate pointers into entries.
    std::vector<Hook> hooks;
    for (const Entry* entry : DependencyOrder(state.entries)) hooks.push_back(entry->hook);
    // Set only after ordering has succeeded, so an ordering error cannot leave the registry marked
    // as running.
    state.running = true;
    try {
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
    } catch (...) {
        // Clears the flag so a later ResetAll can run; the hooks after the failing one are not
        // called this time.
        state.running = false;
        throw;
    }
    state.running = false;
}

// Throws the same ordering errors as ResetAll, but calls no hook.
std::vector<std::string> ResetRegistry::RunOrder() {
    const std::vector<const Entry*> order = DependencyOrder(State().entries);
    std::vector<std::string> names;
    for (auto it = order.rbegin(); it != order.rend(); ++it) names.push_back((*it)->name);
    return names;
}

bool ResetRegistry::IsRegistered(Hook hook) { return Find(State().entries, hook) != nullptr; }

void ResetRegistry::Unregister(Hook hook) {
    std::erase_if(State().entries, [hook](const Entry& entry) { return entry.hook == hook; });
}

}  // namespace engine
