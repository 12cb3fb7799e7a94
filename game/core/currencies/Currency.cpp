/*
 * Implements the parts of a currency that reach other modules: writing its attached record, the
 * short amount text, its pools and its flying-icon case.
 */
#include "game/core/currencies/Currency.h"

#include "game/core/currencies/CurrenciesHelper.h"
#include "game/core/ui/FloatingCloud.h"
#include "game/core/ui/FloatingCloudSettings.h"

namespace Veltrane {

namespace {

// Side of a plain-icon cloud case, in interface units.
constexpr float kCloudIconSize = 100.0f;

}  // namespace

// Raises no OnCurrencyChanged event, so listeners hear of the new amount only if the caller sends
// it.
void Currency::SetAmount(std::int32_t amount) {
    if (save) save->amount = amount;
}

std::string Currency::AmountFormatted() const { return CurrenciesHelper::Format(Amount()); }

void Currency::InitialiseData() { data.Initialise(currencyType); }

void Currency::RegisterCloudCase() {
    if (!floatingCloud.addToCloud) return;
    const std::string name = Veltrane::ToString(currencyType);
    // A special prefab replaces the icon and is passed without a size; the plain icon gets 100 by
    // 100 units.
    FloatingCloudSettings settings = floatingCloud.specialPrefab
        ? FloatingCloudSettings(name, floatingCloud.specialPrefab.get())
        : FloatingCloudSettings(name, icon.get(), engine::Vector2(kCloudIconSize, kCloudIconSize));
    settings.SetAudio(floatingCloud.appearAudioClip.get(), floatingCloud.collectAudioClip.get());
    FloatingCloud::RegisterCase(settings);
}

}  // namespace Veltrane
