/*
 * Turns forces, impulses and direct velocity changes into movement of the body's transform.
 * Lasting pushes gather as accelerations in the pending fields until `Integrate` spends them,
 * while impulses change the velocity at once; frozen axes are cleared from the velocities on both
 * routes. Targets given to a kinematic body wait separately for `ApplyPendingMoves`. `UpdateSleep`
 * judges the velocities left after contacts and stops a body that has been quiet long enough.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kQuietStepsBeforeSleep = 10;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Broken numbers from game code must not poison the body for good.
bool Accept(const Vector3& v, const char* what) {
    if (IsFinite(v)) return true;
    Log::Warning(std::string("[Physics]: ignored a non-finite ") + what);
    return false;
}

// An axis whose divisor is not positive gives 0 rather than infinity. A collider of size (0, 2, 0)
// has no inertia about y, so a torque about y leaves it unturned.
Vector3 Divide(Vector3 v, Vector3 by) {
    return {by.x > 0 ? v.x / by.x : 0.0f, by.y > 0 ? v.y / by.y : 0.0f, by.z > 0 ? v.z / by.z : 0.0f};
}

}  // namespace

void Rigidbody::setMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("[Physics]: a rigid body's mass must be positive; kept " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Pushes gathered before the switch are dropped; the velocities are kept.
    pendingForce_ = {};
    pendingTorque_ = {};
    // Its colliders now hold others up, or are held up.
    if (PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>(); world != nullptr && registered_)
        world->MarkBodyStale(*this);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplyConstraints();
}

void Rigidbody::setVelocity(const Vector3& velocity) {
    if (!Accept(velocity, "velocity")) return;
    velocity_ = velocity;
    ApplyConstraints();
    // Tested after the constraints: a velocity purely along a frozen axis has become zero and does
    // not wake the body.
    if (velocity_.sqrMagnitude() > 0.0f) WakeUp();
}

void Rigidbody::setAngularVelocity(const Vector3& angularVelocity) {
    if (!Accept(angularVelocity, "angular velocity")) return;
    angularVelocity_ = Vector3::ClampMagnitude(angularVelocity, maxAngularVelocity_);
    ApplyConstraints();
    if (angularVelocity_.sqrMagnitude() > 0.0f) WakeUp();
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Accept(position, "position")) return;
    // Only the latest target before the step counts; earlier ones are overwritten.
    if (isKinematic_)
        pendingPosition_ = position;
    else
        transform()->setPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (isKinematic_)
        pendingRotation_ = rotation.normalized();
    else
        transform()->setRotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_ || !Accept(force, "force")) return;
    switch (mode) {
    // With mass 2, a force of 10 adds 5 to the acceleration, which a step of 0.02 s turns into 0.1
    // of velocity; an impulse of 10 adds 5 to the velocity at once.
    case ForceMode::Force:
        pendingForce_ += force / mass_;
        break;
    case ForceMode::Acceleration:
        pendingForce_ += force;
        break;
    case ForceMode::Impulse:
        velocity_ += force / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    }
    ApplyConstraints();
    WakeUp();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_ || !Accept(torque, "torque")) return;
    const Vector3 inertia = Inertia();
    switch (mode) {
    case ForceMode::Force:
        pendingTorque_ += Divide(torque, inertia);
        break;
    case ForceMode::Acceleration:
        pendingTorque_ += torque;
        break;
    case ForceMode::Impulse:
        angularVelocity_ = Vector3::ClampMagnitude(angularVelocity_ + Divide(torque, inertia), maxAngularVelocity_);
        break;
    case ForceMode::VelocityChange:
        angularVelocity_ = Vector3::ClampMagnitude(angularVelocity_ + torque, maxAngularVelocity_);
        break;
    }
    ApplyConstraints();
    WakeUp();
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(upwardsModifier) || !std::isfinite(explosionRadius)) {
        Log::Warning("[Physics]: ignored an explosion with non-finite values");
        return;
    }
    const Vector3 here = position();
    const float distance = Vector3::Distance(here, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Strength goes by the distance to the real centre, not the lowered one: at distance 4 with
    // radius 10 it is 0.6. A radius of 0 or less skips both the cut-off and the fading.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    const Vector3 from = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 direction = (here - from).normalized();
    // A body sitting on the centre has no "away": it goes up.
    if (direction.sqrMagnitude() == 0.0f) direction = Vector3::up();
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    quietSteps_ = 0;
    velocity_ = {};
    angularVelocity_ = {};
    pendingForce_ = {};
    pendingTorque_ = {};
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    quietSteps_ = 0;
}

void Rigidbody::OnEngineEnable() { Engine::Current().GetSystem<PhysicsWorld>().Register(*this); }

void Rigidbody::OnEngineDisable() {
    // The world may be absent here, unlike on enabling; the flag is cleared either way.
    if (PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Unregister(*this);
    registered_ = false;
}

void Rigidbody::ApplyPendingMoves() {
    if (pendingPosition_) transform()->setPosition(*pendingPosition_);
    if (pendingRotation_) transform()->setRotation(*pendingRotation_);
    pendingPosition_.reset();
    pendingRotation_.reset();
}

// Clears velocities only, so a frozen axis does not hold back `MovePosition` or `MoveRotation`.
void Rigidbody::ApplyConstraints() {
    using C = RigidbodyConstraints;
    if (HasConstraint(constraints_, C::FreezePositionX)) velocity_.x = 0.0f;
    if (HasConstraint(constraints_, C::FreezePositionY)) velocity_.y = 0.0f;
    if (HasConstraint(constraints_, C::FreezePositionZ)) velocity_.z = 0.0f;
    if (HasConstraint(constraints_, C::FreezeRotationX)) angularVelocity_.x = 0.0f;
    if (HasConstraint(constraints_, C::FreezeRotationY)) angularVelocity_.y = 0.0f;
    if (HasConstraint(constraints_, C::FreezeRotationZ)) angularVelocity_.z = 0.0f;
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    Vector3 acceleration = pendingForce_;
    if (useGravity_) acceleration += gravity;
    // Velocity changes before position, so the new velocity already moves the body in this step:
    // from rest, gravity of -9.81 over 0.02 s gives -0.1962 and a drop of about 0.0039.
    velocity_ += acceleration * dt;
    angularVelocity_ += pendingTorque_ * dt;
    // A force lasts one step; a steady push has to be added again for each.
    pendingForce_ = {};
    pendingTorque_ = {};
    // The implicit form never reverses the motion, however large the drag.
    velocity_ *= 1.0f / (1.0f + drag_ * dt);
    angularVelocity_ *= 1.0f / (1.0f + angularDrag_ * dt);
    angularVelocity_ = Vector3::ClampMagnitude(angularVelocity_, maxAngularVelocity_);
    ApplyConstraints();

    Transform* t = transform();
    if (velocity_.sqrMagnitude() > 0.0f) t->setPosition(t->position() + velocity_ * dt);
    const float speed = angularVelocity_.magnitude();
    if (speed > 0.0f) {
        // Dividing by the speed gives a unit axis, hence the check for zero above. A speed of pi
        // radians per second over 0.02 s turns the body by 3.6 degrees.
        const Quaternion turn = Quaternion::AngleAxis(speed * dt * Maths::Rad2Deg, angularVelocity_ / speed);
        t->setRotation(turn * t->rotation());
    }
}

void Rigidbody::UpdateSleep() {
    const float energy = 0.5f * (velocity_.sqrMagnitude() + angularVelocity_.sqrMagnitude());
    // A speed of 0.09 without spin gives 0.00405, quiet under the default 0.005. With a threshold
    // of 0 no energy is below it, so the body never falls asleep here.
    if (energy >= sleepThreshold_) {
        quietSteps_ = 0;
        return;
    }
    // The quiet steps must be consecutive, since one livelier step restarts the count.
    if (++quietSteps_ >= kQuietStepsBeforeSleep) Sleep();
}

// Uses the solid box formula, mass / 12 times the sum of the two other sides squared; a unit cube
// of mass 1 gets 1/6 per axis. Several colliders are merged by their largest side on each axis,
// regardless of where they sit.
Vector3 Rigidbody::Inertia() const {
    Vector3 size = Vector3::one();
    bool found = false;
    for (Collider* c : gameObject()->GetComponents<Collider>()) {
        const Vector3 s = c->bounds().size();
        // The first collider replaces the default size; otherwise anything smaller than one unit
        // would count as one.
        size = found ? Vector3::Max(size, s) : s;
        found = true;
    }
    const float k = mass_ / 12.0f;
    return {k * (size.y * size.y + size.z * size.z), k * (size.x * size.x + size.z * size.z),
            k * (size.x * size.x + size.y * size.y)};
}

}  // namespace engine
