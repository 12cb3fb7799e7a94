/*
 * Puts up an instance of the loading screen when a template is set, then switches GameLoading to
 * manual control if the module asks for it.
 */
#include "game/core/startup/GameLoadingInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/startup/GameLoading.h"

namespace Veltrane {

void GameLoadingInitModule::CreateComponent(engine::GameObject& /*holderObject*/) {
    if (loadingCanvasObject) {
        engine::GameObject* screen = loadingCanvasObject->Instantiate();
        if (screen != nullptr) {
            // The instance is placed at the origin, unrotated and at unit scale, whatever pose the
            // template gave it.
            engine::Transform* t = screen->transform();
            t->setPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
            t->setRotation(engine::Quaternion::identity());
            t->setLocalScale(engine::Vector3::one());
        }
    }
    if (manualControlMode) GameLoading::EnableManualControlMode();
}

}  // namespace Veltrane
