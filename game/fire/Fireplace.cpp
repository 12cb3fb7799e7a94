#include "game/fire/Fireplace.h"

#include "engine/core/ResetRegistry.h"

engine::Ref<Fireplace> Fireplace::instance;

void Fireplace::OnWake() { instance = this; }

void Fireplace::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"Fireplace", &Fireplace::Reset};

}  // namespace
