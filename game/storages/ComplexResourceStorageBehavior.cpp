/*
 * Keeps a storage within one limit per kind and derives from those limits what it still asks for,
 * how much room a kind has and when it is full. Init and SetMaxCapacity store the limits before
 * refreshing the canvas and the required kinds, because both refreshes read them. Room and
 * fullness are measured on Storage(), while the canvas is given the displayed content.
 */
#include "game/storages/ComplexResourceStorageBehavior.h"

#include "engine/platform/Log.h"

namespace Veltrane {

namespace {

// Points into the given list, so the result lasts only as long as that list stays alive and
// unchanged.
const Resource* FirstOfKind(const ResourcesList& list, CurrencyType kind) {
    for (const Resource& entry : list)
        if (entry.currency == kind) return &entry;
    return nullptr;
}

}  // namespace

void ComplexResourceStorageBehavior::Init(const std::string& saveName, const ResourcesList& capacity) {
    ResourceStorageBehavior::Init(saveName);
    maxCapacity = capacity;
    UpdateCanvas();
    PopulateRequiredResources();
    OnResourcesChanged.Invoke();
}

void ComplexResourceStorageBehavior::SetMaxCapacity(const ResourcesList& capacity) {
    maxCapacity = capacity;
    UpdateCanvas();
    PopulateRequiredResources();
}

std::int32_t ComplexResourceStorageBehavior::RequiredMaxAmount(CurrencyType currency) const {
    const ResourcesList roomLeft = maxCapacity - Storage();
    const Resource* room = FirstOfKind(roomLeft, currency);
    return room != nullptr ? room->amount : 0;
}

void ComplexResourceStorageBehavior::PopulateRequiredResources() {
    requiredResources.clear();
    for (const Resource& limit : maxCapacity) {
        const Resource* held = FirstOfKind(Storage(), limit.currency);
        // With a limit of 10, holding 9 leaves 1 and keeps the kind, holding 10 leaves 0 and drops
        // it.
        if (held != nullptr && WrappingSubtract(limit.amount, held->amount) < 1) continue;
        requiredResources.push_back(limit.currency);
    }
}

// One kind below its limit is enough for false. A limited kind with no entry counts as not full,
// and an empty capacity list counts as full.
bool ComplexResourceStorageBehavior::IsFull() const {
    for (const Resource& limit : maxCapacity) {
        const Resource* held = FirstOfKind(Storage(), limit.currency);
        if (held == nullptr || held->amount < limit.amount) return false;
    }
    return true;
}

void ComplexResourceStorageBehavior::UpdateCanvas() {
    if (resourceCanvas) resourceCanvas->SetData(displayedStorage, maxCapacity);
}

void ComplexResourceStorageBehavior::IsFullCheck() const {
    engine::Log::Info(std::string("IsFull: ") + (IsFull() ? "True" : "False"));
}

}  // namespace Veltrane
