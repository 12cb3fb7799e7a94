#pragma once

namespace engine {

class GameObject;

// An engine part that the frame loop drives: the physics world, animation,
// navigation. Created on first use through `Engine::GetSystem<T>()`, kept for
// the engine's life, called in the order the systems were created.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Inside each physics step, after the components' physics-step callbacks.
    virtual void Simulate(float /*fixedDeltaTime*/) {}
    // After the simulation of each physics step: trigger and contact events.
    virtual void AfterSimulate() {}
    // The animation step of every frame (scaled delta).
    virtual void Animate(float /*deltaTime*/) {}
    // Before anything else of a frame.
    virtual void FrameBegin() {}
    // At the very end of a frame.
    virtual void FrameEnd() {}
};

}  // namespace engine
