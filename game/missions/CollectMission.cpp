/*
 * Adds up gains of one currency in the save record and finishes the mission once the total reaches
 * the amount. Activate checks the recorded count and subscribes to currency changes; each matching
 * gain then updates the record and checks again. Deactivate ends the subscription.
 */
#include "game/missions/CollectMission.h"

#include <algorithm>

#include "engine/text/Format.h"

namespace Veltrane {

void CollectMission::Save::Fields(RecordFields& fields) {
    MissionSave::Fields(fields);
    fields.Field("CollectedItems", CollectedItems);
}

void CollectMission::Initialise() { MissionSave::Bind(save, *this); }

std::int32_t CollectMission::Collected() const {
    const Save* record = save.get();
    return record != nullptr ? record->CollectedItems : 0;
}

void CollectMission::Activate() {
    isDirty = true;
    StartMission();
    // The record may already hold enough, and no later gain would be needed to finish.
    Check();
    // A second Activate replaces the earlier subscription, since two would count each gain twice.
    if (subscribed) CurrenciesController::UnsubscribeGlobalCallback(currencySubscription);
    // The callback checks this reference before use, so a call after the component is destroyed
    // does nothing.
    engine::Ref<CollectMission> self = this;
    currencySubscription =
        CurrenciesController::SubscribeGlobalCallback([self](Currency& currency, std::int32_t difference) {
            if (self) self->OnCurrencyChanged(currency, difference);
        });
    subscribed = true;
}

void CollectMission::OnCurrencyChanged(Currency& currency, std::int32_t difference) {
    if (difference < 1 || currency.CurrencyType() != currencyType) return;
    Save* record = save.get();
    if (record == nullptr) return;
    isDirty = true;
    // Saturates rather than wrapping on an absurd total.
    record->CollectedItems = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(record->CollectedItems) + difference, INT32_MAX));
    Check();
}

void CollectMission::Check() {
    if (missionStage == Stage::Active && Collected() >= amount) FinishMission();
}

void CollectMission::Deactivate() {
    Mission::Deactivate();
    if (subscribed) CurrenciesController::UnsubscribeGlobalCallback(currencySubscription);
    subscribed = false;
}

float CollectMission::GetProgress() const {
    switch (missionStage) {
    case Stage::Finished:
    case Stage::Collected:
        return 1.0f;
    case Stage::Active:
        // Guards the division below; otherwise 3 of 10 gives 0.3, and 12 of 10 is held at 1.
        if (amount == 0) return 0.0f;
        return std::clamp(static_cast<float>(Collected()) / static_cast<float>(amount), 0.0f, 1.0f);
    case Stage::Uninitialised:
        break;
    }
    return 0.0f;
}

std::string CollectMission::GetFormattedProgress() const {
    return engine::Format("{0}/{1} <sprite name={2}>", Collected(), amount, ToString(currencyType));
}

}  // namespace Veltrane
