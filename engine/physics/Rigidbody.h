#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

// A body the physics step moves: its own colliders and those of its children
// move with it. Dynamic bodies fall under gravity, slow down by drag, take
// forces and impulses and come to rest on static colliders (and on kinematic
// ones); kinematic bodies move only where they are put. Bodies do not push
// each other. Angular velocity is in radians per second.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    // Non-positive or non-finite masses are refused with a warning.
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float limit) { maxAngularVelocity_ = limit < 0.0f ? 0.0f : limit; }
    // Kinetic energy per unit of mass below which a body starts to fall asleep.
    float sleepThreshold() const { return sleepThreshold_; }
    void setSleepThreshold(float threshold) { sleepThreshold_ = threshold < 0.0f ? 0.0f : threshold; }

    const Vector3& velocity() const { return velocity_; }
    // Setting a non-zero velocity wakes the body.
    void setVelocity(const Vector3& velocity);
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vector3& angularVelocity);

    Vector3 position() const;
    Quaternion rotation() const;
    // Where a kinematic body goes at the next physics step; a dynamic one is
    // placed there at once.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Kinematic bodies ignore forces. Each call wakes the body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`, full strength at the centre and
    // fading linearly to nothing at `radius` (full everywhere when the radius
    // is 0). `upwardsModifier` lowers the centre for the direction only, so
    // bodies are also thrown upwards.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    // Stops the body until something wakes it.
    void Sleep();
    void WakeUp();

    bool isRegistered() const { return registered_; }

protected:
    void OnEngineEnable() final;
    void OnEngineDisable() final;

private:
    friend class PhysicsWorld;

    // One fixed step of free motion (no contacts).
    void Integrate(float dt, const Vector3& gravity);
    void ApplyPendingMoves();
    void ApplyConstraints();
    // Diagonal inertia from the body's own volume; a unit cube without colliders.
    Vector3 Inertia() const;
    // Called after contacts: counts quiet steps and sends the body to sleep.
    void UpdateSleep();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    float sleepThreshold_ = 0.005f;

    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;  // acceleration to apply over the next step
    Vector3 pendingTorque_;  // angular acceleration to apply over the next step
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    bool sleeping_ = false;
    int quietSteps_ = 0;
    bool registered_ = false;
};

}  // namespace engine
