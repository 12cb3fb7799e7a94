#pragma once

namespace engine {

// How `Rigidbody::AddForce` reads its vector. Forces and accelerations act
// over the next physics step; impulses and velocity changes act at once.
enum class ForceMode {
    Force,  // mass-dependent, per second
    Acceleration,  // mass-independent, per second
    Impulse,  // mass-dependent, instantaneous
    VelocityChange,  // mass-independent, instantaneous
};

}  // namespace engine
