/*
 * Starts a routine on the first frame that waits in real time and then loads the main menu scene.
 */
#include "game/flow/InitialLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/Wait.h"
#include "game/flow/SceneNames.h"

void InitialLoading::OnFirstFrame() { StartRoutine(OpenMainMenu()); }

engine::Routine InitialLoading::OpenMainMenu() {
    co_await engine::Wait::RealSeconds(kScreenTime);
    engine().LoadScene(SceneNames::kMainMenu);
}
