/*
 * Gathers a world's elements and walkers, then passes the world's life steps on to them.
 * RegisterElements fills the stored component lists, Initialise turns the element list into
 * worldElements, and loading and unloading both go through that second list. RegisterElements
 * therefore has to come before Initialise, and Initialise before OnWorldLoaded. Music, curve
 * override and environment preset are handled beside the elements.
 */
#include "game/world/BaseWorldBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/controller/DefaultMusicController.h"
#include "game/environment/EnvironmentController.h"
#include "game/workers/INavMeshAgent.h"

namespace Veltrane {

void BaseWorldBehavior::RegisterElements() {
    std::vector<engine::Ref<engine::Component>> elements;
    std::vector<engine::Ref<engine::Component>> walkers;
    for (engine::Component* component : gameObject()->GetComponentsInChildren<engine::Component>()) {
        if (dynamic_cast<IWorldElement*>(component) != nullptr) elements.emplace_back(component);
        if (dynamic_cast<INavMeshAgent*>(component) != nullptr) walkers.emplace_back(component);
    }
    // Orders 0, 10, 0 become 10, 0, 0, and the two zeros keep their hierarchy order.
    std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
        return a.template As<IWorldElement>()->InitialisationOrder() >
            b.template As<IWorldElement>()->InitialisationOrder();
    });
    if (elements != registredWorldElements) registredWorldElements = std::move(elements);
    if (walkers != registeredNavmeshElements) registeredNavmeshElements = std::move(walkers);
}

void BaseWorldBehavior::Initialise() {
    taskHandler = std::make_shared<Veltrane::TaskHandler>();
    taskHandler->Initialise(*this);

    // Cleared first, so that running Initialise again does not list an element twice.
    worldElements.clear();
    for (const auto& component : registredWorldElements) {
        engine::Ref<IWorldElement> element = component.As<IWorldElement>();
        // An entry whose component is gone, or is no world element, is skipped.
        if (!element) continue;
        element->SetLinkedWorldBehavior(this);
        worldElements.push_back(element);
    }

    musicSource = GetComponent<Veltrane::MusicSource>();
    if (musicSource) musicSource->Initialise();
}

void BaseWorldBehavior::OnPlayerEntered() {
    // musicSource is looked up in Initialise; a world without one falls back to the default music.
    if (musicSource) {
        musicSource->Activate();
        musicSource->SetAsDefault();
        return;
    }
    DefaultMusicController::ActivateMusic();
}

void BaseWorldBehavior::OnWorldLoaded() {
    // A copy: an element may change the world's list while it is told.
    const std::vector<engine::Ref<IWorldElement>> elements = worldElements;
    for (const auto& element : elements)
        if (element) element->OnWorldLoaded();
    if (curveOverride) curveOverride->Apply();
    EnvironmentController::SetPreset(environmentPresetType);
}

void BaseWorldBehavior::Unload() {
    const std::vector<engine::Ref<IWorldElement>> elements = worldElements;
    for (const auto& element : elements)
        if (element) element->OnWorldUnloaded();
    if (curveOverride) curveOverride->Clear();
    if (musicSource) musicSource->Unload();
    EnvironmentController::OnWorldUnloaded();
}

void BaseWorldBehavior::OnNavMeshInitialised() {
    // Walkers are told from a copy, so a change to the registered list during the calls does not
    // break the loop.
    const std::vector<engine::Ref<engine::Component>> walkers = registeredNavmeshElements;
    for (const auto& component : walkers)
        if (engine::Ref<INavMeshAgent> walker = component.As<INavMeshAgent>()) walker->OnNavMeshInitialised();
}

engine::Vector3 BaseWorldBehavior::GetHelperRestPosition() const {
    // Without a rest zone the area is centred on the world's own root.
    const engine::Transform* centre = helpersRestZone ? helpersRestZone.get() : transform();
    engine::Vector3 position = centre->position();
    // The size counts as a half extent: 2 by 2 around a centre at x 10 gives x from 8 to 12, a
    // square 4 wide. The size's y runs along the world's z.
    position.x += engine::Random::Range(-helpersRestZoneSize.x, helpersRestZoneSize.x);
    position.z += engine::Random::Range(-helpersRestZoneSize.y, helpersRestZoneSize.y);
    return position;
}

}  // namespace Veltrane
