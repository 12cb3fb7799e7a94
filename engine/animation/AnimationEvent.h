#pragma once

#include <string>

namespace engine {

// A named moment of a clip. When the play head passes `time` the receiving
// object's components run the operation named `functionName` (see
// Component::RegisterOperation); the parameters can be read through
// AnimationEvent::Current() while it runs.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    // The event being delivered, or null outside a delivery.
    static const AnimationEvent* Current();
    // Set by whatever delivers events, around each delivery.
    static void SetCurrent(const AnimationEvent* event);
};

}  // namespace engine
