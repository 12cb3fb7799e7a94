/*
 * Subscribes to the end of the loading sequence on wake and requests the next scene when it is
 * reported.
 */
#include "game/flow/StartupSceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/core/startup/GameLoading.h"

namespace Veltrane {

void StartupSceneLoader::OnWake() {
    loadingFinished = GameLoading::AddOnLoadingFinished([this] { LoadNextScene(); });
}

void StartupSceneLoader::LoadNextScene() {
    // A repeated report must not load the scene twice.
    if (requested) return;
    requested = true;
    engine::Log::Info("[StartupSceneLoader]: loading scene '" + nextScene + "'");
    engine::Engine::Current().LoadScene(nextScene);
}

void StartupSceneLoader::OnDestroy() {
    // The callback holds a bare this, so it must be removed before the component goes.
    if (loadingFinished) GameLoading::RemoveOnLoadingFinished(loadingFinished);
    loadingFinished = {};
}

}  // namespace Veltrane
