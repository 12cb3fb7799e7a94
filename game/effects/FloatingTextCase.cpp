/*
 * Makes a style's pool from its template once; without a template, or when called again, it does
 * nothing.
 */
#include "game/effects/FloatingTextCase.h"

#include "game/core/pools/PoolSettings.h"

namespace Veltrane {

void FloatingTextCase::Initialise() {
    engine::ObjectTemplate* prefab = floatingTextPrefab.get();
    if (prefab == nullptr || floatingTextPool) return;
    floatingTextPool = std::make_shared<Pool>(PoolSettings(prefab->name(), prefab, 1, true));
}

}  // namespace Veltrane
