/*
 * Adds the Tween component to the holder object and initialises it with the module's update
 * counts, then passes the custom easing functions to Ease.
 */
#include "game/Core/Modules/Tween/TweenInitModule.h"

#include "engine/core/GameObject.h"
#include "game/Core/Modules/Tween/Ease.h"
#include "game/Core/Modules/Tween/Tween.h"

namespace Veltrane {

void TweenInitModule::CreateComponent(engine::GameObject& holderObject) {
    Tween* tween = holderObject.AddComponent<Tween>();
    tween->Initialise(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
    Ease::Initialise(customEasingFunctions);
}

}  // namespace Veltrane
