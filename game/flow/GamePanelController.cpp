#include "game/flow/GamePanelController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<GamePanelController> GamePanelController::instance;

void GamePanelController::OnWake() { instance = this; }

void GamePanelController::AssetLoadingOn() {
    if (AssetLoading) AssetLoading->SetActive(true);
}

void GamePanelController::AssetLoadingOff() {
    if (AssetLoading) AssetLoading->SetActive(false);
}

void GamePanelController::GameReviveOn() {}

void GamePanelController::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"GamePanelController", &GamePanelController::Reset};

}  // namespace

}  // namespace Veltrane
