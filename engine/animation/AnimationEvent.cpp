/*
 * Keeps the event being delivered in one pointer shared by the whole program, which does not own
 * it.
 */
#include "engine/animation/AnimationEvent.h"

namespace engine {

namespace {
const AnimationEvent* delivering = nullptr;
}

const AnimationEvent* AnimationEvent::Current() { return delivering; }
void AnimationEvent::SetCurrent(const AnimationEvent* event) { delivering = event; }

}  // namespace engine
