/*
 * Holds the player's energy as one saved number and routes each change through SetEnergyPoints,
 * which clamps, stores and announces it. Hits on sources and construction points subtract from it,
 * while a gain of a food currency adds to it and is then taken out of stock again. Food still in
 * flight is counted apart, and the sum of both decides whether the player accepts more food.
 * Nearly all state is static, so Initialise must set the instance before the database can be
 * reached, and Reset clears that state.
 */
#include "game/energy/EnergyController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/UIController.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/effects/FloatingTextController.h"
#include "game/energy/UnchargedWorkScope.h"
#include "game/pages/UIGame.h"
#include "game/player/PlayerBehavior.h"
#include "game/sources/ResourceSourceBehavior.h"

namespace Veltrane {

engine::Ref<EnergyController> EnergyController::instance;
SaveRecord<EnergyController::EnergySave> EnergyController::save;
float EnergyController::notAccountedEnergyPoints = 0.0f;
SimpleCallback EnergyController::OnEnergyChanged;
std::vector<CurrencyType> EnergyController::foodResourceTypes;
engine::Ref<FloatingTextBehaviour> EnergyController::foodConsumedText;
int EnergyController::lastDisplayedFoodPoints = 0;
engine::Subscription EnergyController::firstTimeHitSubscription;
engine::Subscription EnergyController::resourceWillBeReceivedSubscription;
engine::Subscription EnergyController::foodTextCompletedSubscription;

// The style name is hashed once, on the first call, and the result is kept for later texts.
std::int32_t EnergyController::FloatingTextHash() {
    static const std::int32_t hash = FloatingTextController::GetHash(kFloatingTextStyle);
    return hash;
}

void EnergyController::Initialise() {
    instance = this;
    save = SaveRecord<EnergySave>(kSaveKey);
    // The look-up is built even with energy switched off, and before the food handlers are
    // attached, because they read each kind's points from it.
    if (EnergySystemDatabase* data = energySystemDatabase.get()) data->Initialise();
    if (!isEnergyEnabled) return;

    SubscribeToFood();
    // Food is eaten the moment it arrives, so the currency strip never shows
    // it; the strip is up a moment after the controllers.
    Tween::DelayedCall(kHideFoodFromStripDelay, &EnergyController::HideFoodFromCurrencyStrip);
    // Dropping the earlier handle first keeps a repeated Initialise from attaching the handler
    // twice, which would charge each first hit twice.
    ResourceSourceBehavior::OnFirstTimeHit.Remove(firstTimeHitSubscription);
    firstTimeHitSubscription = ResourceSourceBehavior::OnFirstTimeHit.Add(&EnergyController::OnFirstTimeHit);
    PlayerBehavior::OnResourceWillBeReceived.Remove(resourceWillBeReceivedSubscription);
    resourceWillBeReceivedSubscription =
        PlayerBehavior::OnResourceWillBeReceived.Add(&EnergyController::OnFoodWillBeReceived);
}

// Does nothing when the in-game page is not registered or has no strip. The cast relies on the
// registry keeping a UIGame under the UIGame type.
void EnergyController::HideFoodFromCurrencyStrip() {
    auto page = UIController::pagesLink.find(std::type_index(typeid(UIGame)));
    if (page == UIController::pagesLink.end() || !page->second) return;
    CurrenciesUIController* strip = static_cast<UIGame*>(page->second.get())->CurrenciesUIController();
    if (strip == nullptr) return;
    for (CurrencyType type : foodResourceTypes) strip->DisableCurrency(type);
}

void EnergyController::SubscribeToFood() {
    // This must come before the list is cleared, since unsubscribing walks the old kinds to find
    // the currencies to leave.
    UnsubscribeFromFood();
    foodResourceTypes.clear();
    EnergySystemDatabase* data = Data();
    if (data == nullptr) return;
    for (const FoodItemData& item : data->foodItems) {
        // A kind listed twice is still eaten once per gain.
        if (std::find(foodResourceTypes.begin(), foodResourceTypes.end(), item.type) != foodResourceTypes.end())
            continue;
        foodResourceTypes.push_back(item.type);
        // A kind without a currency stays in the list, so it still counts as food, but no gain of
        // it can be heard.
        if (Currency* currency = CurrenciesController::GetCurrency(item.type))
            foodSubscriptions.push_back(
                currency->OnCurrencyChanged.Add(this, &EnergyController::OnFoodCurrencyChanged));
    }
}

void EnergyController::UnsubscribeFromFood() {
    // An empty list means this controller attached nothing, so the currencies are left alone.
    // Removal goes by owner and therefore needs no match between handles and kinds.
    if (!foodSubscriptions.empty()) {
        for (CurrencyType type : foodResourceTypes)
            if (Currency* currency = CurrenciesController::GetCurrency(type))
                currency->OnCurrencyChanged.RemoveOwner(this);
    }
    foodSubscriptions.clear();
}

// Only the two static event handlers are released here. The currency handlers belong to the
// component and go in OnDisable.
void EnergyController::Unload() {
    if (!instance || !instance->isEnergyEnabled) return;
    ResourceSourceBehavior::OnFirstTimeHit.Remove(firstTimeHitSubscription);
    PlayerBehavior::OnResourceWillBeReceived.Remove(resourceWillBeReceivedSubscription);
    firstTimeHitSubscription = {};
    resourceWillBeReceivedSubscription = {};
}

void EnergyController::OnDisable() { UnsubscribeFromFood(); }

void EnergyController::OnDestroy() {
    // A controller that has been replaced as the instance must not detach the handlers its
    // successor attached.
    if (instance.get() == this) Unload();
}

EnergySystemDatabase* EnergyController::Data() { return instance ? instance->energySystemDatabase.get() : nullptr; }

bool EnergyController::IsEnergySystemEnabled() { return instance && instance->isEnergyEnabled; }

float EnergyController::EnergyPoints() {
    EnergySave* record = save.get();
    return record != nullptr ? record->energyPoints : 0.0f;
}

// Without a record or a database nothing is written and no event is raised. With a maximum of 100,
// a request for 130 stores 100 and one for -5 stores 0. NaN is turned away because clamp would let
// it through into the save. The event comes last, so listeners read the new value.
void EnergyController::SetEnergyPoints(float points) {
    EnergySave* record = save.get();
    EnergySystemDatabase* data = Data();
    if (record == nullptr || data == nullptr || std::isnan(points)) return;
    record->energyPoints = std::clamp(points, 0.0f, data->maxEnergyPoints);
    SaveController::MarkAsSaveIsRequired();
    if (OnEnergyChanged.IsSet()) OnEnergyChanged.Invoke();
}

// Comparing with exactly zero works because the clamp stores 0 itself when spending overshoots: 3
// points less a cost of 5 leaves 0, not -2. A meter at 0.5 still gives full speed.
float EnergyController::LowEnergySpeedCoef() {
    return IsEnergySystemEnabled() && EnergyPoints() == 0.0f && Data() != nullptr ? Data()->lowEnergySpeedMult : 1.0f;
}

float EnergyController::LowEnergyHittingSpeedCoef() {
    return IsEnergySystemEnabled() && EnergyPoints() == 0.0f && Data() != nullptr ? Data()->lowEnergyHarvestSpeedMult
                                                                                  : 1.0f;
}

void EnergyController::RestoreEnergyPoints(float points) {
    // The largest float fills the meter: the write clamps it to the maximum.
    SetEnergyPoints(EnergyPoints() + points);
}

void EnergyController::RemoveEnergyPoints(float points) {
    // The old value has to be read before the write, as afterwards nothing tells that the meter
    // was full. The exact comparison holds because the clamp stores the maximum itself. With a
    // maximum of 100, nothing in flight and a cost of 2, the sum falls to 98 and food is accepted
    // again.
    const float before = EnergyPoints();
    SetEnergyPoints(before - points);
    EnergySystemDatabase* data = Data();
    if (data != nullptr && before == data->maxEnergyPoints) UpdateFoodAcceptance();
}

void EnergyController::OnConstructionHit() {
    EnergySystemDatabase* data = Data();
    // The scope is tested at the moment of the hit, so it must still be alive when the hit is
    // reported.
    if (data == nullptr || UnchargedWorkScope::IsActive()) return;
    RemoveEnergyPoints(data->energyCostForBuilding);
    LogSpent("building", data->energyCostForBuilding);
}

void EnergyController::OnFirstTimeHit() {
    EnergySystemDatabase* data = Data();
    if (data == nullptr || UnchargedWorkScope::IsActive()) return;
    RemoveEnergyPoints(data->energyCostForHarvesting);
    LogSpent("harvesting", data->energyCostForHarvesting);
}

bool EnergyController::IsFoorResource(CurrencyType type) {
    return std::find(foodResourceTypes.begin(), foodResourceTypes.end(), type) != foodResourceTypes.end();
}

void EnergyController::OnFoodCurrencyChanged(Currency& currency, std::int32_t difference) {
    // Only gains are eaten; the removal below comes back here as a loss.
    if (difference < 1) return;
    EnergySystemDatabase* data = Data();
    if (data == nullptr) return;
    const CurrencyType type = currency.CurrencyType();
    // Points are credited once per gain, while the whole difference is removed from stock: a gain
    // of 3 of a kind worth 10 adds 10 points and takes 3 away.
    const int points = data->GetItemData(type).energyPointsRestoring;
    // Food gained without a counted flight (picked up, from a chest, a
    // reward) would drive the count below zero and keep a full player
    // taking food it cannot eat.
    notAccountedEnergyPoints = std::max(notAccountedEnergyPoints - static_cast<float>(points), 0.0f);
    RestoreEnergyPoints(static_cast<float>(points));
    engine::Log::Info("[Energy]: " + ToString(type) + " eaten, +" + engine::NumberText::ToString(points) + " (" +
                      engine::NumberText::ToString(EnergyPoints()) + " of " +
                      engine::NumberText::ToString(data->maxEnergyPoints) + ")");
    ShowFoodText(type, points);
    CurrenciesController::Substract(type, difference);
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    if (AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->boost.get(), 1.0f, 1.0f);
}

// Food eaten while a text is still showing is added to that text. After "+10", another 5 points
// make it "+15" with the sprite of the latest kind. Once the text is gone or inactive, the sum
// starts again from the new points.
void EnergyController::ShowFoodText(CurrencyType type, int points) {
    if (FloatingTextBehaviour* shown = foodConsumedText.get(); shown != nullptr && shown->gameObject()->activeSelf()) {
        lastDisplayedFoodPoints += points;
        shown->SetText(engine::Format(kFoodTextFormat, lastDisplayedFoodPoints, ToString(type)));
        return;
    }
    lastDisplayedFoodPoints = points;
    const engine::Vector3 position = PlayerBehavior::Position() + engine::Vector3{0.0f, kFoodTextHeight, 0.0f};
    auto* text = dynamic_cast<FloatingTextBehaviour*>(FloatingTextController::SpawnFloatingText(
        FloatingTextHash(), engine::Format(kFoodTextFormat, points, ToString(type)), position,
        engine::Quaternion::identity(), engine::Color::white()));
    foodConsumedText = text;
    // The spawn may yield no text of this type. The reference is then empty, and the next food
    // tries a new one.
    if (text == nullptr) return;
    // On completion the handler removes itself and lets go of the text, so that later food does
    // not add to a finished one and a reused text does not keep an old handler.
    foodTextCompletedSubscription = text->OnAnimationCompleted.Add([] {
        if (FloatingTextBehaviour* done = foodConsumedText.get())
            done->OnAnimationCompleted.Remove(foodTextCompletedSubscription);
        foodConsumedText.reset();
    });
}

void EnergyController::OnFoodWillBeReceived(FlyingResourceBehavior* flying) {
    EnergySystemDatabase* data = Data();
    if (flying == nullptr || data == nullptr || !data->IsFoodItem(flying->ResourceType())) return;
    // Once per flight, whatever the amount it carries.
    notAccountedEnergyPoints += static_cast<float>(data->GetItemData(flying->ResourceType()).energyPointsRestoring);
    // Only the filling side is checked here. With a maximum of 100, 80 points held and two flights
    // of 10, the second flight brings the sum to 100 and food is refused before either lands.
    if (EnergyPoints() + notAccountedEnergyPoints >= data->maxEnergyPoints) UpdateFoodAcceptance();
}

void EnergyController::UpdateFoodAcceptance() {
    EnergySystemDatabase* data = Data();
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    if (data == nullptr || player == nullptr) return;
    // Reaching the maximum exactly counts as full. The whole food list is added or removed at
    // once, so the kinds are not judged by what each would restore.
    if (EnergyPoints() + notAccountedEnergyPoints < data->maxEnergyPoints)
        player->AddAcceptableResoruces(foodResourceTypes);
    else
        player->RemoveAcceptableResoruces(foodResourceTypes);
}

// Called after the points are removed, so the figure in brackets is what remains. Both callers
// have already returned if there is no database, which is why it is read unchecked.
void EnergyController::LogSpent(const char* what, float points) {
    EnergySystemDatabase* data = Data();
    engine::Log::Info(std::string("[Energy]: ") + what + " costs " + engine::NumberText::ToString(points) + " (" +
                      engine::NumberText::ToString(EnergyPoints()) + " of " +
                      engine::NumberText::ToString(data->maxEnergyPoints) + " left)");
}

void EnergyController::Reset() {
    instance.reset();
    save.reset();
    notAccountedEnergyPoints = 0.0f;
    OnEnergyChanged.Clear();
    foodResourceTypes.clear();
    foodConsumedText.reset();
    lastDisplayedFoodPoints = 0;
    // The handles are emptied without detaching anything from the events. Unload is the path that
    // detaches.
    firstTimeHitSubscription = {};
    resourceWillBeReceivedSubscription = {};
    foodTextCompletedSubscription = {};
}

namespace {

const engine::ResetHook kResetHook{
    "EnergyController",
    &EnergyController::Reset,
    {&SaveController::Reset, &CurrenciesController::Reset, &ResourceSourceBehavior::Reset, &PlayerBehavior::Reset,
     &FloatingTextController::Reset}};

}  // namespace

}  // namespace Veltrane
