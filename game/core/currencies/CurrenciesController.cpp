/*
 * Keeps the amounts of the game's currencies and tells subscribers about each change. Initialise
 * prepares the database entries, links each type to its place in the list and attaches its save
 * record, then runs the callbacks that were waiting. Reads and changes by type go through Find,
 * which logs an error and returns null before initialisation or for an unknown type. Add,
 * Substract and Set all end in Apply, which stores the amount, asks for a save and raises the
 * event. The state is static, so it stays when a new scene brings another controller.
 */
#include "game/core/currencies/CurrenciesController.h"

#include <limits>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "game/core/save/SaveController.h"
#include "game/core/ui/FloatingCloud.h"

namespace Veltrane {

engine::Ref<CurrenciesController> CurrenciesController::currenciesController;
engine::Ref<CurrenciesDatabase> CurrenciesController::currencies;
std::unordered_map<CurrencyType, int> CurrenciesController::currenciesLink;
bool CurrenciesController::isInitialised = false;
SimpleCallback CurrenciesController::onModuleInitialised;

namespace {

// The arithmetic is done in 64 bits and cut back here: 2147483647 plus 1 stays 2147483647 instead
// of wrapping to a negative amount.
std::int32_t SaturateToInt32(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < kMin ? kMin : (value > kMax ? kMax : value));
}

}  // namespace

// The key is built from the type's number, so a type given another number would look for a
// different record.
std::string CurrenciesController::SaveKey(CurrencyType type) {
    return std::string(kSaveKeyPrefix) + engine::NumberText::ToString(ToInt(type));
}

void CurrenciesController::Initialise() {
    if (isInitialised) {
        // Records and pools stay from the first game scene; a game scene
        // entered again brings a new controller, and the per-scene pieces
        // (the flying-icon cases went with the old scene's interface) must be
        // set up again or every cloud of that scene would fail.
        if (currenciesController.get() != this) {
            currenciesController = this;
            for (Currency& currency : Currencies())
                if (!FloatingCloud::IsRegistered(ToString(currency.currencyType))) currency.RegisterCloudCase();
            HandOverFlyingAnimation();
        }
        return;
    }
    // The flag stays false here, so a later call can still succeed, and waiting callbacks stay
    // queued until then.
    if (!currenciesDatabase) {
        engine::Log::Error("[Currency Syste]: Currencies database is not set!");
        return;
    }

    currenciesController = this;
    for (Currency& currency : currenciesDatabase->Currencies()) {
        currency.InitialiseData();
        currency.RegisterCloudCase();
    }
    // Has to be set before the links are built, because BuildLinksAndAttachRecords reads the list
    // through it.
    currencies = currenciesDatabase;
    BuildLinksAndAttachRecords();
    HandOverFlyingAnimation();

    // Set before the callbacks run, so that they can already use the currencies, and so that
    // InvokeOrSubcrtibe called from inside one runs its callback at once.
    isInitialised = true;
    // The queue is taken out and replaced by an empty one first, so the callbacks run from a local
    // copy and are not kept for another run.
    SimpleCallback pending = std::move(onModuleInitialised);
    onModuleInitialised = SimpleCallback();
    if (pending.IsSet()) pending.Invoke();
}

void CurrenciesController::HandOverFlyingAnimation() {
    // The flying resources take their default animation from here once they
    // exist; until then there is nothing to hand it to.
}

void CurrenciesController::BuildLinksAndAttachRecords() {
    currenciesLink.clear();
    std::vector<Currency>& list = currencies->Currencies();
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        Currency& currency = list[static_cast<std::size_t>(index)];
        // The first definition of a type keeps the link: with the same type at places 0 and 3,
        // Find returns the one at 0.
        if (currenciesLink.contains(currency.currencyType)) {
            engine::Log::Error(engine::Format("[Currency Syste]: Currency with type {0} added to database twice!",
                                              ToString(currency.currencyType)));
        } else {
            currenciesLink.emplace(currency.currencyType, index);
        }
        // Both definitions of a duplicated type get the one record of its key.
        // The default amount goes into a record never written, in whichever
        // store the handle resolves in.
        const std::int32_t defaultAmount = currency.defaultAmount;
        // The default is captured by value, so the function does not depend on this loop's
        // reference when the handle runs it later.
        currency.save = SaveRecord<Currency::Save>(SaveKey(currency.currencyType), [defaultAmount](Currency::Save& r) {
            // Only the marker for a record never written is replaced; an amount spent down to 0
            // and saved stays 0.
            if (r.amount == Currency::Save::kNeverSet) r.amount = defaultAmount;
        });
        currency.save.get();  // made now, so that the file lists it from the first save on
    }
}

// The pointer leads into the database's own list, so changes made through it are seen by everyone,
// and it must not be kept across a change of that list.
Currency* CurrenciesController::Find(CurrencyType type) {
    if (!isInitialised || !currencies) {
        engine::Log::Error(engine::Format(
            "[Currency Syste]: Currency {0} asked for before the currencies were initialised!", ToString(type)));
        return nullptr;
    }
    const auto found = currenciesLink.find(type);
    if (found == currenciesLink.end()) {
        engine::Log::Error(
            engine::Format("[Currency Syste]: Currency with type {0} is not in the database!", ToString(type)));
        return nullptr;
    }
    return &currencies->Currencies()[static_cast<std::size_t>(found->second)];
}

std::int32_t CurrenciesController::Get(CurrencyType type) {
    const Currency* currency = Find(type);
    // An unknown currency reads as 0, the same as an empty one; GetCurrency tells the two apart by
    // returning null.
    return currency != nullptr ? currency->Amount() : 0;
}

bool CurrenciesController::HasAmount(CurrencyType type, std::int32_t amount) {
    const Currency* currency = Find(type);
    // An unknown currency is never enough, not even for an amount of 0.
    return currency != nullptr && currency->Amount() >= amount;
}

Currency* CurrenciesController::GetCurrency(CurrencyType type) { return Find(type); }

// The amount is stored before the event, so subscribers read the new one from the currency. The
// difference is the one asked for, not what was left after saturation: adding 20 when 10 below the
// maximum stores the maximum and reports 20.
void CurrenciesController::Apply(Currency& currency, std::int64_t newAmount, std::int32_t difference) {
    currency.SetAmount(SaturateToInt32(newAmount));
    SaveController::MarkAsSaveIsRequired();
    currency.OnCurrencyChanged.Invoke(currency, difference);
}

void CurrenciesController::Add(CurrencyType type, std::int32_t amount) {
    Currency* currency = Find(type);
    if (currency == nullptr) return;
    // Widened before the addition, because overflow of a signed 32-bit sum is undefined.
    Apply(*currency, static_cast<std::int64_t>(currency->Amount()) + amount, amount);
}

// The balance is not checked here: taking 5 from 3 passes -2 on to Apply, so callers that must not
// overspend ask HasAmount first.
void CurrenciesController::Substract(CurrencyType type, std::int32_t amount) {
    Currency* currency = Find(type);
    if (currency == nullptr) return;
    // -amount of the smallest integer does not fit: it saturates like the sum.
    Apply(*currency, static_cast<std::int64_t>(currency->Amount()) - amount,
          SaturateToInt32(-static_cast<std::int64_t>(amount)));
}

void CurrenciesController::Set(CurrencyType type, std::int32_t amount) {
    Currency* currency = Find(type);
    if (currency == nullptr) return;
    // The difference is reported as 0 however far the amount moved, so subscribers have to read
    // the new amount from the currency.
    Apply(*currency, amount, 0);
}

CurrenciesController::GlobalSubscription CurrenciesController::SubscribeGlobalCallback(
    CurrencyChangeDelegate callback) {
    GlobalSubscription subscription;
    // One handle per currency, in list order. Before Initialise has adopted a database the list is
    // empty and nothing is subscribed; InvokeOrSubcrtibe can be used to wait for that point.
    for (Currency& currency : Currencies())
        subscription.perCurrency.push_back(currency.OnCurrencyChanged.Add(callback));
    return subscription;
}

void CurrenciesController::UnsubscribeGlobalCallback(const GlobalSubscription& subscription) {
    std::span<Currency> list = Currencies();
    // Handles are matched to currencies by position, so the list must keep its order between the
    // two calls. Both lengths bound the loop, as the list is empty after Reset while the handles
    // are still held.
    for (std::size_t i = 0; i < list.size() && i < subscription.perCurrency.size(); ++i)
        list[i].OnCurrencyChanged.Remove(subscription.perCurrency[i]);
}

void CurrenciesController::InvokeOrSubcrtibe(SimpleCallback callback) {
    if (isInitialised) {
        if (callback.IsSet()) callback.Invoke();
        return;
    }
    // The callback is copied into the queue, so the caller's own need not live until
    // initialisation.
    onModuleInitialised.Add([callback]() mutable { callback.Invoke(); });
}

std::span<Currency> CurrenciesController::Currencies() {
    if (!currencies) return {};
    return std::span<Currency>(currencies->Currencies());
}

CurrenciesDatabase* CurrenciesController::CurrenciesDatabase() { return currencies.get(); }

void CurrenciesController::Reset() {
    // Done before the database reference is dropped, since Currencies() would return an empty list
    // afterwards and the entries would keep their old record handles.
    for (Currency& currency : Currencies()) currency.save.reset();
    currenciesController.reset();
    currencies.reset();
    currenciesLink.clear();
    isInitialised = false;
    onModuleInitialised = SimpleCallback();
}

namespace {

const engine::ResetHook kResetHook{
    "CurrenciesController", &CurrenciesController::Reset, {&SaveController::Reset, &FloatingCloud::Reset}};

}  // namespace

}  // namespace Veltrane
