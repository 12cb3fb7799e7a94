/*
 * Places a copy of the message canvas under the start-up object, resets its local transform and
 * initialises the FloatingMessage on its root, which is what lets ShowMessage display anything.
 */
#include "game/core/ui/FloatingMessageInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/core/ui/FloatingMessage.h"

namespace Veltrane {

void FloatingMessageInitModule::CreateComponent(engine::GameObject& holderObject) {
    if (!canvas) {
        engine::Log::Error("[Floating Message]: the module has no message canvas");
        return;
    }
    engine::GameObject* copy = canvas->Instantiate(holderObject.transform());
    if (copy == nullptr) return;
    engine::Transform* t = copy->transform();
    t->setLocalScale(engine::Vector3::one());
    t->setLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    t->setLocalRotation(engine::Quaternion::identity());
    // A copy without that component stays in the hierarchy but publishes no instance.
    if (FloatingMessage* message = copy->GetComponent<FloatingMessage>()) message->Initialise();
}

}  // namespace Veltrane
