#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Veltrane {

// The area the torch lights, on the trigger object that is out while the
// light burns. Going out with the light counts the player as outside the camp
// fire's area: no contact ends when an object is switched off.
class TorchTrigger : public engine::Component {
public:
    static constexpr const char* kCreatureTag = "Deer";
    static constexpr float kCreatureWaitSeconds = 10.0f;

    engine::RoutineHandle torchCoroutine;

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnDisable() override;

private:
    engine::Routine WaitForCreature();
};

}  // namespace Veltrane
