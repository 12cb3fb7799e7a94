/*
 * Keeps two views of the same content: Storage(), which is the saved truth, and displayedStorage,
 * which the canvas shows. Adding, removing and giving change both together, then mark the save,
 * refresh the canvas and the required kinds, and notify listeners last so they see the finished
 * state. Taking a flying resource splits this: the content grows at takeoff and the display on
 * landing. Init connects the save record and must come before content is meant to persist.
 */
#include "game/storages/ResourceStorageBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/controller/GameController.h"
#include "game/controller/GameData.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/TweenCase.h"
#include "game/drops/FlyingResourceAnimation.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/zones/ResourceGivingPointBehavior.h"

namespace Veltrane {

void ResourceStorageBehavior::OnWake() {
    ResourceTaker::OnWake();
    if (resourceGivingPoint) resourceGivingPoint->SetResourceGiver(this);
    // A building initialises its storage before the storage's object first
    // shows; the kinds it asks for then must survive the wake.
    if (initialised) PopulateRequiredResources();
}

void ResourceStorageBehavior::Init(const std::string& saveName) {
    save = SaveRecord<ResourceListSave>(saveName, [](ResourceListSave& record) { record.Init(); });
    // The display starts level with the loaded content, so what was saved shows without any
    // flight.
    displayedStorage = Storage();
    initialised = true;
}

// Returns a reference to the live list, so writing through it changes the record directly. Saving
// is not requested here, which leaves MarkAsSaveIsRequired to the caller.
ResourcesList& ResourceStorageBehavior::Storage() {
    ResourceListSave* record = save.get();
    return record != nullptr ? record->Resources() : unsavedStorage;
}

const ResourcesList& ResourceStorageBehavior::Storage() const {
    const ResourceListSave* record = save.get();
    return record != nullptr ? record->Resources() : unsavedStorage;
}

void ResourceStorageBehavior::AddResources(const ResourcesList& list) {
    Storage() = Storage() + list;
    displayedStorage = displayedStorage + list;
    SaveController::MarkAsSaveIsRequired();
    UpdateCanvas();
    PopulateRequiredResources();
    OnResourcesChanged.Invoke();
}

void ResourceStorageBehavior::RemoveResource(const ResourcesList& list) {
    Storage() = Storage() - list;
    displayedStorage = displayedStorage - list;
    SaveController::MarkAsSaveIsRequired();
    UpdateCanvas();
    PopulateRequiredResources();
    OnResourcesChanged.Invoke();
}

void ResourceStorageBehavior::GiveResource(const Resource& resource) {
    Storage() = Storage() - resource;
    displayedStorage = displayedStorage - resource;
    SaveController::MarkAsSaveIsRequired();
    PopulateRequiredResources();
    UpdateCanvas();
    // Set before the event, so a listener that reads LastTimeResourceGiven already gets this
    // moment.
    lastTimeResourceGiven = engine::Time::time();
    OnResourcesChanged.Invoke();
}

// The first entry of the kind decides. A kind with no entry gives false, even when the amount
// asked for is 0.
bool ResourceStorageBehavior::HasResource(const Resource& resource) const {
    for (const Resource& entry : Storage())
        if (entry.currency == resource.currency) return entry.amount >= resource.amount;
    return false;
}

// Entries are checked one by one and not summed per kind; an empty list gives true.
bool ResourceStorageBehavior::HasResources(const ResourcesList& list) const {
    for (const Resource& entry : list)
        if (!HasResource(entry)) return false;
    return true;
}

std::int32_t ResourceStorageBehavior::GetResourceCount(CurrencyType type) const {
    for (const Resource& entry : Storage())
        if (entry.currency == type) return entry.amount;
    return 0;
}

// Without a giving zone, resources fly out from the storage's own position.
engine::Vector3 ResourceStorageBehavior::FlyingResourceSpawnPosition() const {
    return resourceGivingPoint ? resourceGivingPoint->ResourceSpawnPosition() : transform()->position();
}

void ResourceStorageBehavior::Clear() {
    // The player is credited before the list is emptied, since the loop reads that list. Amounts
    // still in flight are already part of it and are paid out too.
    for (const Resource& entry : Storage()) CurrenciesController::Add(entry.currency, entry.amount);
    Storage().clear();
    if (ResourceListSave* record = save.get()) record->Flush();
    SaveController::MarkAsSaveIsRequired();
    displayedStorage.clear();
    // Only this storage's own copy: the kinds it accepts stay with the building.
    requiredResources.clear();
}

void ResourceStorageBehavior::TakeResource(FlyingResourceBehavior* flyingResource, bool /*fromPlayer*/) {
    if (flyingResource == nullptr) return;
    // Kind and amount are copied now, because the landing callback needs them even if the flying
    // object is gone by then.
    const Resource carried(flyingResource->ResourceType(), flyingResource->Amount());
    // Counted at once, so the zone asks only for the room that is left.
    Storage() += carried;
    SaveController::MarkAsSaveIsRequired();
    PopulateRequiredResources();

    flyingResource->SetCustomAnimation(customFlyingResourceAnimation.get());
    // The flight outlasts this call, so the callback holds references it can test: either object
    // may have been destroyed before landing.
    engine::Ref<ResourceStorageBehavior> self = this;
    engine::Ref<FlyingResourceBehavior> flying = flyingResource;
    auto flight = flyingResource->PlayAnimation(FlyingResourceDestinationTransform(), [self, flying, carried] {
        if (flying) flying->gameObject()->SetActive(false);
        if (self) self->OnTakenResourceLanded(carried);
    });
    PlayStorageSound(flight);
    // Raised at takeoff, when Storage() has grown but the display has not. With 5 held and 2
    // arriving, listeners see 7 in Storage() and 5 in DisplayedStorage().
    OnResourcesChanged.Invoke();
}

// Only the display catches up here. Adding to Storage() as well would count the resource twice,
// since TakeResource has already done so.
void ResourceStorageBehavior::OnTakenResourceLanded(const Resource& resource) {
    displayedStorage += resource;
    UpdateCanvas();
}

void ResourceStorageBehavior::PlayStorageSound(const std::shared_ptr<TweenCase>& flight) {
    AudioClips* clips = AudioController::AudioClips();
    engine::AudioClip* clip = clips != nullptr ? clips->resourcesPickUpFromStorageSound.get() : nullptr;
    GameData* data = GameController::Data();
    // The sound is optional: with no flight, clip or game data the resource still travels,
    // silently.
    if (!flight || clip == nullptr || data == nullptr) return;
    engine::Ref<ResourceStorageBehavior> self = this;
    flight->OnTimeReached(data->storageSoundStartTime, [self, clip] {
        // The game data is fetched again because it may have changed or gone between takeoff and
        // this moment of the flight.
        GameData* current = GameController::Data();
        if (self && current != nullptr) current->storageSoundHandler.Play(clip, self->transform()->position());
    });
}

}  // namespace Veltrane
