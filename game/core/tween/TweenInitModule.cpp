/*
 * Adds the tween component to the given object and initialises it with the module's capacities and
 * logging flag before Ease receives the custom curves.
 */
#include "game/core/tween/TweenInitModule.h"

#include "engine/core/GameObject.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

void TweenInitModule::CreateComponent(engine::GameObject& holderObject) {
    Tween* tween = holderObject.AddComponent<Tween>();
    tween->Initialise(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
    Ease::Initialise(customEasingFunctions);
}

}  // namespace Veltrane
