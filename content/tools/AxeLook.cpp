/*
 * Shares one axe look, built on first use, and resets it to plain.
 */
#include "content/tools/AxeLook.h"

#include "engine/core/ResetRegistry.h"

namespace content {

AxeLook& AxeLook::Get() {
    static AxeLook look;
    return look;
}

// Only the material's main texture changes; the pictures stay as they are.
void AxeLook::Reset() { Get().WearPlain(); }

namespace {

const engine::ResetHook kResetHook{"AxeLook", &AxeLook::Reset};

}  // namespace

}  // namespace content
