#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/save/ISaveObject.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/effects/FloatingTextBehaviour.h"
#include "game/energy/EnergySystemDatabase.h"

namespace Veltrane {

class Currency;
class FlyingResourceBehavior;

// The player's energy meter, on the game controller's object. Work drains it:
// the first hit on a whole resource source and every construction hit. Food
// fills it: food kinds are eaten the moment they are gained and never stay in
// stock. On an exactly empty meter the player walks and works slower, and a
// player whose meter (with the food already flying to it) is full takes no
// more food from giving zones. The meter is kept in the "Energy" record.
class EnergyController : public engine::Component {
public:
    static constexpr const char* kSaveKey = "Energy";
    static constexpr const char* kFloatingTextStyle = "Floating";
    static constexpr const char* kFoodTextFormat = "+{0} ENERGY <sprite name={1}>";
    static constexpr float kFoodTextHeight = 2.0f;
    // How long after start-up the food kinds leave the currency strip.
    static constexpr float kHideFoodFromStripDelay = 0.1f;

    class EnergySave : public ISaveObject {
    public:
        float energyPoints = 0.0f;

        void Flush() override {}
        void Fields(RecordFields& fields) override { fields.Field("energyPoints", energyPoints); }
    };

    // Set on the component.
    bool isEnergyEnabled = false;
    engine::Ref<EnergySystemDatabase> energySystemDatabase;

    static engine::Ref<EnergyController> instance;
    static SaveRecord<EnergySave> save;
    // Points of food on its way to the player: counted when a flight starts,
    // discounted when food is eaten.
    static float notAccountedEnergyPoints;
    // Raised after every write of the points.
    static SimpleCallback OnEnergyChanged;
    static std::vector<CurrencyType> foodResourceTypes;
    // The "+N ENERGY" text on screen, which later food adds to.
    static engine::Ref<FloatingTextBehaviour> foodConsumedText;
    static int lastDisplayedFoodPoints;
    static std::int32_t FloatingTextHash();

    virtual void Initialise();
    static void Unload();

    // The database; null without a controller.
    static EnergySystemDatabase* Data();
    static bool IsEnergySystemEnabled();

    // The record's points; 0 while there is no record.
    static float EnergyPoints();
    // Clamped to [0, max], stored, the save marked, then OnEnergyChanged.
    static void SetEnergyPoints(float points);

    // The factors on movement and on hitting: the database's low-energy ones
    // while the system is on and the meter is exactly empty, else 1.
    static float LowEnergySpeedCoef();
    static float LowEnergyHittingSpeedCoef();

    static void RestoreEnergyPoints(float points);
    // Spending from an exactly full meter lets the player take food again.
    static void RemoveEnergyPoints(float points);
    // A construction point was hit.
    static void OnConstructionHit();
    static bool IsFoorResource(CurrencyType type);

    static void Reset();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeToFood();
    static void HideFoodFromCurrencyStrip();
    void UnsubscribeFromFood();
    static void OnFoodCurrencyChanged(Currency& currency, std::int32_t difference);
    static void OnFoodWillBeReceived(FlyingResourceBehavior* flying);
    static void OnFirstTimeHit();
    static void UpdateFoodAcceptance();
    static void ShowFoodText(CurrencyType type, int points);
    static void LogSpent(const char* what, float points);

    std::vector<engine::Subscription> foodSubscriptions;
    static engine::Subscription firstTimeHitSubscription;
    static engine::Subscription resourceWillBeReceivedSubscription;
    static engine::Subscription foodTextCompletedSubscription;
};

}  // namespace Veltrane
