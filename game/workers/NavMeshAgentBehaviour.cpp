/*
 * Walks a navigation agent through its waypoints one destination at a time and reports progress to
 * its owner. Initialise leaves the agent disabled and SetWaypoints enables it. Update then has to
 * be called repeatedly, since it alone notices an arrival and moves on to the next point. The last
 * arrival stops the agent, tells the owner and then runs the PathFinished handlers.
 */
#include "game/workers/NavMeshAgentBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "game/workers/INavMeshAgent.h"

namespace Veltrane {

void NavMeshAgentBehaviour::Initialise(engine::Component* ownerObject, INavMeshAgent* notices,
                                       engine::NavMeshAgent* navAgent) {
    ownerComponent = ownerObject;
    owner = notices;
    agent = navAgent;
    waypoints = DEFAULT_WAYPOINTS_ARRAY;
    isMoving = false;
    if (navAgent != nullptr) navAgent->setEnabled(false);
}

// The plain interface pointer cannot show whether its object still exists, so it is handed out
// only while the component reference holds.
INavMeshAgent* NavMeshAgentBehaviour::Owner() const { return ownerComponent ? owner : nullptr; }

bool NavMeshAgentBehaviour::AgentIsActiveAndEnabled() const {
    engine::NavMeshAgent* navAgent = agent.get();
    return navAgent != nullptr && navAgent->isActiveAndEnabled();
}

void NavMeshAgentBehaviour::SetWaypoints(const std::vector<engine::Vector3>& points) {
    engine::NavMeshAgent* navAgent = agent.get();
    // A missing agent or an empty list leaves the current walk and its handlers as they were.
    if (navAgent == nullptr || points.empty()) return;
    isMoving = true;
    // Initialise and Unload leave the agent disabled, so it is enabled before being queried or
    // given a destination.
    navAgent->setEnabled(true);
    PathFinished.Clear();
    waypoints = points;
    currentWaypointIndex = 0;
    currentPoint = waypoints.front();
    if (!navAgent->isOnNavMesh()) return;
    if (navAgent->isStopped()) navAgent->setIsStopped(false);
    navAgent->SetDestination(currentPoint);
    if (INavMeshAgent* notices = Owner()) notices->OnNavMeshAgentStartedMovement(currentPoint);
}

void NavMeshAgentBehaviour::Update() {
    if (!isMoving || !AgentIsActiveAndEnabled()) return;
    engine::NavMeshAgent* navAgent = agent.get();
    // While a path is pending, the remaining distance does not yet describe the new destination.
    // With a stopping distance of 0.5, 0.7 left keeps walking and 0.5 counts as reached.
    if (navAgent->pathPending() || navAgent->remainingDistance() > navAgent->stoppingDistance) return;
    WaypointReached();
}

void NavMeshAgentBehaviour::WaypointReached() {
    // With three waypoints the index goes from 0 to 1 and 2, and the third arrival makes it 3,
    // which ends the walk.
    ++currentWaypointIndex;
    if (currentWaypointIndex < waypoints.size()) {
        currentPoint = waypoints[currentWaypointIndex];
        agent->SetDestination(currentPoint);
        if (INavMeshAgent* notices = Owner()) notices->OnNavMeshWaypointChanged(currentPoint);
        return;
    }
    // Cleared before the handlers run, so a walk started by one of them stays marked as moving.
    isMoving = false;
    if (AgentIsActiveAndEnabled()) agent->setIsStopped(true);
    if (INavMeshAgent* notices = Owner()) notices->OnNavMeshAgentStopped();
    // The handlers are taken off before they run: one of them may start the
    // next walk and subscribe to it, and that subscription must stay.
    SimpleCallback arrived = std::move(PathFinished);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly.
    PathFinished.Clear();
    arrived.Invoke();
}

void NavMeshAgentBehaviour::Stop() {
    if (!isMoving) return;
    isMoving = false;
    if (AgentIsActiveAndEnabled()) agent->setIsStopped(true);
    if (INavMeshAgent* notices = Owner()) notices->OnNavMeshAgentStopped();
    // The handlers are dropped without running because the walk did not arrive. The owner gets the
    // same stopped notice in both cases.
    PathFinished.Clear();
}

void NavMeshAgentBehaviour::Warp(engine::Vector3 point) {
    // The started and finished notices are sent as a pair even when there is no agent to move.
    if (INavMeshAgent* notices = Owner()) notices->OnNavMeshWarpStarted();
    if (engine::NavMeshAgent* navAgent = agent.get()) navAgent->Warp(point);
    if (INavMeshAgent* notices = Owner()) notices->OnNavMeshWarpFinished();
}

void NavMeshAgentBehaviour::Warp(engine::Vector3 point, engine::Quaternion rotation) {
    if (INavMeshAgent* notices = Owner()) notices->OnNavMeshWarpStarted();
    if (engine::NavMeshAgent* navAgent = agent.get()) {
        navAgent->Warp(point);
        navAgent->transform()->setRotation(rotation);
    }
    if (INavMeshAgent* notices = Owner()) notices->OnNavMeshWarpFinished();
}

void NavMeshAgentBehaviour::Warp(const engine::Transform& target) { Warp(target.position(), target.rotation()); }

void NavMeshAgentBehaviour::Warp(const engine::Transform& target, engine::Quaternion rotation) {
    Warp(target.position(), rotation);
}

bool NavMeshAgentBehaviour::PathExists(engine::Vector3 point) {
    engine::NavMeshAgent* navAgent = agent.get();
    if (navAgent == nullptr) return false;
    bool found = engine::NavMesh::CalculatePath(navAgent->transform()->position(), point, navAgent->areaMask, path);
    // A path may be found that ends short of the point, so its status must be complete as well.
    // The path member is reused by each query.
    return found && path.status() == engine::NavMeshPathStatus::Complete;
}

void NavMeshAgentBehaviour::Unload() {
    // Ends the walk silently: the owner is not notified and the PathFinished handlers are neither
    // run nor cleared.
    isMoving = false;
    if (engine::NavMeshAgent* navAgent = agent.get()) navAgent->setEnabled(false);
}

}  // namespace Veltrane
