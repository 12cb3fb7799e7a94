/*
 * Builds a currency's two object pools from whichever templates its definition sets.
 */
#include "game/core/currencies/CurrencyData.h"

#include "game/core/pools/PoolSettings.h"

namespace Veltrane {

namespace {

constexpr int kFlyingPoolSize = 10;
constexpr int kDropPoolSize = 0;

}  // namespace

void CurrencyData::Initialise(CurrencyType type) {
    // A template left unset leaves its pool pointer as it was, normally null, so users of the
    // pools must expect null.
    if (flyingResPrefab)
        flyingResPool =
            std::make_shared<Pool>(PoolSettings(ToString(type), flyingResPrefab.get(), kFlyingPoolSize, true));
    if (dropResPrefab) dropResPool = std::make_shared<Pool>(PoolSettings(dropResPrefab.get(), kDropPoolSize, true));
}

}  // namespace Veltrane
