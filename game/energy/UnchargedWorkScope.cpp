/*
 * Counts live scopes in one static number, so with two nested, ending the inner one leaves 1 and
 * work stays uncharged.
 */
#include "game/energy/UnchargedWorkScope.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

int UnchargedWorkScope::depth = 0;

UnchargedWorkScope::UnchargedWorkScope() { ++depth; }

UnchargedWorkScope::~UnchargedWorkScope() { --depth; }

void UnchargedWorkScope::Reset() { depth = 0; }

namespace {
const engine::ResetHook kResetHook{"UnchargedWorkScope", &UnchargedWorkScope::Reset};
}  // namespace

}  // namespace Veltrane
