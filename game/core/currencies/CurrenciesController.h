#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/currencies/CurrenciesDatabase.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// Static access to every currency: the player's whole stock of resources and
// money. The definitions and their records live for the whole process once
// the game scene's controller has initialised them.
//
// A type the database lacks, or any use before Initialise, logs an error and
// answers 0 / false / none, and changes nothing.
class CurrenciesController : public engine::Component {
public:
    static constexpr const char* kSaveKeyPrefix = "currency:";

    // What SubscribeGlobalCallback hands back: one subscription per currency,
    // in database order, for UnsubscribeGlobalCallback.
    struct GlobalSubscription {
        std::vector<engine::Subscription> perCurrency;
    };

    engine::Ref<Veltrane::CurrenciesDatabase> currenciesDatabase;
    // The default flight of flying resources; handed over on every game scene.
    engine::Ref<engine::Asset> customFlyingResourceAnimation;

    // Once per process; a later game scene's controller only takes over the
    // per-scene pieces (see the .cpp).
    virtual void Initialise();

    static std::int32_t Get(CurrencyType type);
    static bool HasAmount(CurrencyType type, std::int32_t amount);
    static Currency* GetCurrency(CurrencyType type);

    // The amount saturates at the 32-bit range; the event carries +amount.
    static void Add(CurrencyType type, std::int32_t amount);
    // No lower bound but the 32-bit range: callers test HasAmount first. The
    // event carries -amount.
    static void Substract(CurrencyType type, std::int32_t amount);
    // The event carries 0.
    static void Set(CurrencyType type, std::int32_t amount);

    static GlobalSubscription SubscribeGlobalCallback(CurrencyChangeDelegate callback);
    static void UnsubscribeGlobalCallback(const GlobalSubscription& subscription);

    // At once when initialised (an empty callback is ignored), else at the end
    // of Initialise.
    static void InvokeOrSubcrtibe(SimpleCallback callback);

    static std::span<Currency> Currencies();
    static Veltrane::CurrenciesDatabase* CurrenciesDatabase();
    static CurrenciesController* Controller() { return currenciesController.get(); }
    static bool IsInitialised() { return isInitialised; }

    // Forgets everything, as a new process would start (tests, tools).
    static void Reset();

    static std::string SaveKey(CurrencyType type);

private:
    static Currency* Find(CurrencyType type);
    static void Apply(Currency& currency, std::int64_t newAmount, std::int32_t difference);
    void BuildLinksAndAttachRecords();
    void HandOverFlyingAnimation();

    static engine::Ref<CurrenciesController> currenciesController;
    // The database whose array is the live `currencies`.
    static engine::Ref<Veltrane::CurrenciesDatabase> currencies;
    static std::unordered_map<CurrencyType, int> currenciesLink;
    static bool isInitialised;
    static SimpleCallback onModuleInitialised;
};

}  // namespace Veltrane
