/*
 * Displays a list of currency amounts and pays them out. ApplyReward first copies the entries into
 * plain grants, then lets the cloud's callback add them or, when SendThroughCloud returns false,
 * adds them itself, so the two paths do not both pay.
 */
#include "game/core/rewards/CurrencyReward.h"

#include "engine/text/Format.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesHelper.h"
#include "game/core/ui/FloatingCloud.h"

namespace Veltrane {

void CurrencyReward::Initialise() {
    for (const CurrencyData& entry : currencies) {
        if (entry.currencyImage) {
            // An unknown currency leaves the image's sprite as it is.
            if (const Currency* currency = CurrenciesController::GetCurrency(entry.currencyType))
                entry.currencyImage->setSprite(currency->Icon());
        }
        if (entry.amountText) entry.amountText->setText(AmountText(entry));
    }
}

// With the format x{0}, an amount of 250 gives x250; formatTheNumber passes the amount through
// CurrenciesHelper before it is inserted.
std::string CurrencyReward::AmountText(const CurrencyData& entry) const {
    const std::string_view format = entry.textFormating.empty() ? std::string_view("{0}") : entry.textFormating;
    if (entry.formatTheNumber) return engine::Format(format, CurrenciesHelper::Format(entry.amount));
    return engine::Format(format, entry.amount);
}

void CurrencyReward::ApplyReward() {
    const std::vector<Grant> grants = Grants();
    if (spawnCurrencyCloud && SendThroughCloud(grants)) return;
    AddAll(grants);
}

std::vector<CurrencyReward::Grant> CurrencyReward::Grants() const {
    std::vector<Grant> grants;
    grants.reserve(currencies.size());
    for (const CurrencyData& entry : currencies) grants.push_back({entry.currencyType, entry.amount});
    return grants;
}

void CurrencyReward::AddAll(const std::vector<Grant>& grants) {
    // Entries of the same currency are not merged; each is added in turn.
    for (const Grant& grant : grants) CurrenciesController::Add(grant.type, grant.amount);
}

bool CurrencyReward::SendThroughCloud(const std::vector<Grant>& grants) {
    const std::string key = ToString(currencyCloudType);
    if (!FloatingCloud::IsRegistered(key)) {
        // Asked anyway for its error line; it starts nothing.
        FloatingCloud::SpawnCurrency(key, currencyCloudSpawnPoint.get(), currencyCloudTargetPoint.get(),
                                     cloudElementsAmount, "");
        return false;
    }
    // With no icons, none could arrive to run the callback, so the caller has to pay.
    if (cloudElementsAmount <= 0) return false;
    // The callback owns its copy of the grants and calls a static method, so it never touches this
    // component.
    FloatingCloud::SpawnCurrency(key, currencyCloudSpawnPoint.get(), currencyCloudTargetPoint.get(),
                                 cloudElementsAmount, "", SimpleCallback([grants] { AddAll(grants); }));
    return true;
}

}  // namespace Veltrane
