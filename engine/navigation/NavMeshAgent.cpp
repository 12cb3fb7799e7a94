/*
 * Keeps an object on the navigation mesh and walks it along a path of corner points. Tick first
 * makes sure the stored mesh instance and polygon still hold, then takes in any position set from
 * outside, and last follows the path. Walking, outside moves and Move all pass through
 * SlideTowards, which starts from polygon_ and placedAt_, so these two must stay a matching pair.
 * Losing the mesh keeps the request, so that a later placement can compute the path again from the
 * new spot.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshInstance.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Room for the polygons one slide may cross; the last one recorded becomes the agent's polygon.
constexpr int kMaxVisited = 64;
// Closer than this to the end of the path counts as there.
constexpr float kArrived = 1e-3f;

NavigationSystem& SystemOf() { return Engine::Current().GetSystem<NavigationSystem>(); }

}  // namespace

// The agent is registered even when no mesh is near, because Tick tries to place it again from
// wherever the object then stands.
void NavMeshAgent::OnEngineEnable() {
    NavigationSystem& system = SystemOf();
    system.AddAgent(*this);
    warnedOffMesh_ = false;
    if (!Place(system, transform()->position())) {
        Log::Warning("[Navigation]: agent on \"" + gameObject()->name() + "\" is not near a navigation mesh");
    }
}

void NavMeshAgent::OnEngineDisable() {
    ClearPath();
    Unplace();
    // The engine or its navigation system may be gone by now, so neither is taken for granted.
    if (Engine* engine = Engine::TryCurrent())
        if (NavigationSystem* system = engine->FindSystem<NavigationSystem>()) system->RemoveAgent(*this);
}

// ---------------------------------------------------------------- placement

float NavMeshAgent::PlacementRange() const { return std::max(2.0f, height); }

// Searches within PlacementRange: 2 units for a height of 1, 3 units for a height of 3. When
// nothing is found the agent is unplaced and the object stays where it is.
bool NavMeshAgent::Place(NavigationSystem& system, Vector3 position) {
    const NavigationSystem::Location found = system.Locate(position, PlacementRange(), areaMask);
    if (!found) {
        Unplace();
        return false;
    }
    instanceId_ = found.instance->id();
    generation_ = found.instance->generation();
    polygon_ = found.polygon;
    placedAt_ = found.point;
    placed_ = true;
    warnedOffMesh_ = false;
    transform()->setPosition(placedAt_);
    // Old corners start from another spot or mesh, so the path is computed again from here. A
    // request that failed before gets a new try too.
    if (hasPath_ || pathFailed_) ComputePath(system, requested_);
    return true;
}

// Leaves hasPath_, pathFailed_ and requested_ alone; Place reads them to take up the journey
// again.
void NavMeshAgent::Unplace() {
    placed_ = false;
    polygon_ = 0;
    instanceId_ = 0;
    velocity_ = Vector3::zero();
    currentSpeed_ = 0;
}

// The instance is looked up by id on each call instead of being held by pointer, so a mesh that is
// gone shows as null.
const NavMeshInstance* NavMeshAgent::CurrentInstance(const NavigationSystem& system) const {
    return placed_ ? system.FindInstance(instanceId_) : nullptr;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!placed_ || !isActiveAndEnabled()) return false;
    Engine* engine = Engine::TryCurrent();
    NavigationSystem* system = engine != nullptr ? engine->FindSystem<NavigationSystem>() : nullptr;
    return system != nullptr && CurrentInstance(*system) != nullptr;
}

// False means the agent has no place on a mesh, and callers must then place it or give up. True
// means that polygon_ belongs to the current tiles.
bool NavMeshAgent::StillPlaced(NavigationSystem& system) {
    const NavMeshInstance* instance = CurrentInstance(system);
    if (instance == nullptr) {
        if (placed_) Unplace();
        return false;
    }
    if (instance->generation() == generation_) return true;
    // Tiles changed under us (carving): find our polygon again, and a path
    // that respects the new shape.
    const NavigationSystem::Location found = system.LocateOn(*instance, placedAt_, PlacementRange(), areaMask);
    if (!found) {
        // The new shape left nothing in range of the old spot, so the polygon must not be used
        // again.
        Unplace();
        return false;
    }
    generation_ = instance->generation();
    polygon_ = found.polygon;
    placedAt_ = found.point;
    transform()->setPosition(placedAt_);
    // ComputePath starts at polygon_ and placedAt_, so both are refreshed before it runs.
    if (hasPath_ || pathFailed_) ComputePath(system, requested_);
    return true;
}

// Changes polygon_ but not placedAt_: the caller must store the returned point there, or the pair
// no longer matches. When the slide fails, both stay as they were.
Vector3 NavMeshAgent::SlideTowards(const NavigationSystem& system, Vector3 wanted) {
    const NavMeshInstance* instance = CurrentInstance(system);
    if (instance == nullptr) return placedAt_;
    const dtQueryFilter filter = system.MakeFilter(areaMask);
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    float result[3];
    if (dtStatusFailed(instance->query()->moveAlongSurface(polygon_, &placedAt_.x, &wanted.x, &filter, result, visited,
                                                           &visitedCount, kMaxVisited)) ||
        visitedCount == 0)
        return placedAt_;
    polygon_ = visited[visitedCount - 1];
    float height = result[1];
    // moveAlongSurface does not fit its result to the detailed surface, so the height is asked for
    // separately; if that fails, the slide's own height stands.
    if (dtStatusSucceed(instance->query()->getPolyHeight(polygon_, result, &height))) result[1] = height;
    return {result[0], result[1], result[2]};
}

// ---------------------------------------------------------------- per frame

void NavMeshAgent::Tick(NavigationSystem& system, float deltaTime) {
    if (!StillPlaced(system) && !Place(system, transform()->position())) {
        velocity_ = Vector3::zero();
        return;
    }
    const Vector3 current = transform()->position();
    // Moves made here write the same point to placedAt_ and the transform, so a difference means
    // that other code moved the object.
    if (!(current == placedAt_)) {
        placedAt_ = SlideTowards(system, current);
        transform()->setPosition(placedAt_);
    }
    FollowPath(system, deltaTime);
}

// Adds the way to the next corner and the legs after it. From (0,0,0) with (3,0,0) and (3,0,4)
// still ahead this gives 3 + 4 = 7; with no corners ahead it gives 0.
float NavMeshAgent::PathLengthFrom(Vector3 position) const {
    if (nextCorner_ >= corners_.size()) return 0;
    float length = Vector3::Distance(position, corners_[nextCorner_]);
    for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i)
        length += Vector3::Distance(corners_[i - 1], corners_[i]);
    return length;
}

void NavMeshAgent::FollowPath(NavigationSystem& system, float deltaTime) {
    // Written as a negated comparison so that a NaN time step ends here as well as a zero one.
    if (!hasPath_ || isStopped_ || !(deltaTime > 0)) {
        velocity_ = Vector3::zero();
        // A frame without time keeps the speed, so the agent goes on at its old pace afterwards; a
        // stop or a missing path makes it start from rest.
        if (isStopped_ || !hasPath_) currentSpeed_ = 0;
        return;
    }
    const float remaining = PathLengthFrom(placedAt_);
    if (remaining <= kArrived) {
        ClearPath();
        return;
    }
    // The path is kept here, unlike on arrival, so an agent pushed out of the stopping distance
    // walks on.
    if (remaining <= stoppingDistance) {
        velocity_ = Vector3::zero();
        currentSpeed_ = 0;
        return;
    }
    float target = std::max(0.0f, speed);
    if (acceleration > 0) {
        // This is the highest speed from which the acceleration can still halt the agent in the
        // distance left. With acceleration 8 and 1 unit to go it is sqrt(16) = 4, with 0.25 to go
        // it is 2. The root stays real because remaining is above stoppingDistance here.
        if (autoBraking) target = std::min(target, std::sqrt(2.0f * acceleration * (remaining - stoppingDistance)));
        currentSpeed_ = Maths::MoveTowards(currentSpeed_, target, acceleration * deltaTime);
    } else {
        // Without acceleration the full speed applies at once and there is no braking.
        currentSpeed_ = target;
    }

    // Walk the corners by this frame's distance, then slide there.
    float left = std::min(currentSpeed_ * deltaTime, remaining);
    Vector3 goal = placedAt_;
    // One frame may pass several corners. With 2 units to walk and corners 0.5 and then 3 units
    // apart, the first is passed, 1.5 is left, and the goal lies halfway along the second leg.
    while (left > 0 && nextCorner_ < corners_.size()) {
        const Vector3 corner = corners_[nextCorner_];
        const float d = Vector3::Distance(goal, corner);
        // A corner at distance zero is taken here, so the division below never sees d = 0.
        if (d <= left) {
            goal = corner;
            left -= d;
            ++nextCorner_;
        } else {
            goal = goal + (corner - goal) * (left / d);
            left = 0;
        }
    }
    const Vector3 from = placedAt_;
    placedAt_ = SlideTowards(system, goal);
    transform()->setPosition(placedAt_);
    // Measured from the distance really covered, so an agent held back by an edge reports its
    // true, lower velocity.
    velocity_ = (placedAt_ - from) / deltaTime;
    TurnTowards(velocity_, deltaTime);
    if (nextCorner_ >= corners_.size()) ClearPath();
}

// Uses only the horizontal part of the direction, so the object stays upright on slopes. At 120
// degrees per second, a 0.1 second frame turns it by at most 12 degrees.
void NavMeshAgent::TurnTowards(Vector3 direction, float deltaTime) {
    if (!updateRotation) return;
    const Vector3 flat{direction.x, 0, direction.z};
    if (flat.sqrMagnitude() < 1e-8f) return;
    const Quaternion wanted = Quaternion::LookRotation(flat);
    transform()->setRotation(Quaternion::RotateTowards(transform()->rotation(), wanted, angularSpeed * deltaTime));
}

// ---------------------------------------------------------------- paths

bool NavMeshAgent::ComputePath(NavigationSystem& system, Vector3 target) {
    // Kept apart from destination_, which becomes the path's real end; a later recomputation must
    // aim at the point first asked for.
    requested_ = target;
    NavigationSystem::Location start;
    start.instance = CurrentInstance(system);
    start.polygon = polygon_;
    start.point = placedAt_;
    const NavMeshPathStatus status =
        start ? system.FindCorners(start, target, areaMask, corners_) : NavMeshPathStatus::Invalid;
    nextCorner_ = 0;
    pathStatus_ = status;
    if (status == NavMeshPathStatus::Invalid) {
        corners_.clear();
        hasPath_ = false;
        pathFailed_ = true;
        destination_ = target;
        return false;
    }
    hasPath_ = true;
    pathFailed_ = false;
    // Relies on FindCorners giving at least one corner for a status other than Invalid.
    destination_ = corners_.back();
    return true;
}

// Leaves pathStatus_, destination_ and isStopped_ as they are.
void NavMeshAgent::ClearPath() {
    hasPath_ = false;
    pathFailed_ = false;
    corners_.clear();
    nextCorner_ = 0;
    velocity_ = Vector3::zero();
    currentSpeed_ = 0;
}

float NavMeshAgent::remainingDistance() const {
    // Infinity keeps a failed path from looking like an arrival to a caller that waits for a small
    // distance.
    if (!isOnNavMesh() || pathFailed_) return Maths::Infinity;
    if (!hasPath_) return 0;
    return PathLengthFrom(placedAt_);
}

// The path survives a stop, so clearing the flag sets the agent walking again from rest.
void NavMeshAgent::setIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) {
        velocity_ = Vector3::zero();
        currentSpeed_ = 0;
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavigationSystem& system = SystemOf();
    if (!isActiveAndEnabled() || (!StillPlaced(system) && !Place(system, transform()->position()))) {
        // Warns once; a successful placement or a new enable arms the warning again.
        if (!warnedOffMesh_) {
            warnedOffMesh_ = true;
            Log::Warning("[Navigation]: SetDestination on \"" + gameObject()->name() +
                         "\" needs an active agent on a navigation mesh");
        }
        return false;
    }
    return ComputePath(system, target);
}

void NavMeshAgent::ResetPath() { ClearPath(); }

bool NavMeshAgent::Warp(Vector3 position) {
    // Must come before Place, which would otherwise compute a path from the new point to the old
    // target.
    ClearPath();
    NavigationSystem& system = SystemOf();
    if (isActiveAndEnabled()) {
        if (Place(system, position)) return true;
        // The object goes to the point even off the mesh, and Tick tries to place it from there.
        transform()->setPosition(position);
        return false;
    }
    // Switched off: the object still goes there, onto the mesh when one is
    // near, so that it stands on it when switched back on.
    const NavigationSystem::Location found = system.Locate(position, PlacementRange(), areaMask);
    transform()->setPosition(found ? found.point : position);
    return static_cast<bool>(found);
}

void NavMeshAgent::Move(Vector3 offset) {
    NavigationSystem& system = SystemOf();
    if (!isActiveAndEnabled() || !StillPlaced(system)) {
        transform()->setPosition(transform()->position() + offset);
        return;
    }
    // A path in progress is kept; the next frame heads for the same corner from the new spot.
    placedAt_ = SlideTowards(system, placedAt_ + offset);
    transform()->setPosition(placedAt_);
}

}  // namespace engine
