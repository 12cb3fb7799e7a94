#include "game/fire/Fireplace.h"

#include "engine/core/ResetRegistry.h"
#include "game/camera/SimpleCameraController.h"
#include "game/player/PlayerBehavior.h"

engine::Ref<Fireplace> Fireplace::instance;

void Fireplace::OnWake() { instance = this; }

void Fireplace::OnFirstFrame() {
    if (SimpleCameraController::instance)
        SimpleCameraController::instance->player = Veltrane::PlayerBehavior::InstanceTransform();
}

void Fireplace::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"Fireplace", &Fireplace::Reset};

}  // namespace
