/*
 * Fills the table that component casts read: KindOf gives a concrete type its row, NextTarget
 * gives a queried type its column, and Learn probes a pair on first use and stores the offset.
 */
#include "engine/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {

std::unordered_map<std::type_index, int>& Kinds() {
    static std::unordered_map<std::type_index, int> kinds;
    return kinds;
}

int g_nextTarget = 0;

}  // namespace

int ComponentCast::KindOf(const Component& component) {
    auto [it, added] = Kinds().try_emplace(std::type_index(typeid(component)), static_cast<int>(rows_.size()));
    if (added) rows_.emplace_back();
    return it->second;
}

int ComponentCast::NextTarget() { return g_nextTarget++; }

std::ptrdiff_t ComponentCast::Learn(int kind, size_t target, Probe_t probe, const Component* component) {
    std::vector<std::ptrdiff_t>& row = rows_[static_cast<size_t>(kind)];
    // A row grows just far enough for this target; skipped columns stay unknown until asked for.
    if (row.size() <= target) row.resize(target + 1, kUnknown);
    row[target] = probe(component);
    return row[target];
}

}  // namespace engine
