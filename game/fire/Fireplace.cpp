#include "game/fire/Fireplace.h"

engine::Ref<Fireplace> Fireplace::instance;

void Fireplace::OnWake() { instance = this; }

void Fireplace::Reset() { instance.reset(); }
