/*
 * Turns change marks into a per-frame flag, and releases held input when a device disconnects.
 */
#include "engine/input/InputDevice.h"

namespace engine {

void InputDevice::setConnected(bool connected) {
    if (connected_ == connected) return;
    connected_ = connected;
    if (!connected) ReleaseAll();
}

void InputDevice::BeginFrame() {
    updatedThisFrame_ = changed_;
    changed_ = false;
}

}  // namespace engine
