#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class INavMeshAgent;

// Walks an agent through a list of waypoints and says when the last one is
// reached. Whoever sets new waypoints subscribes to `PathFinished` after the
// call: setting them, stopping and arriving all clear its handlers.
class NavMeshAgentBehaviour {
public:
    // The waypoints of a wrapper that has not walked yet.
    static inline const std::vector<engine::Vector3> DEFAULT_WAYPOINTS_ARRAY{engine::Vector3::zero()};

    // The owner is a component that is also an INavMeshAgent.
    void Initialise(engine::Component* owner, INavMeshAgent* notices, engine::NavMeshAgent* agent);

    void SetWaypoints(const std::vector<engine::Vector3>& points);
    void Update();
    void Stop();
    void Warp(engine::Vector3 point);
    void Warp(engine::Vector3 point, engine::Quaternion rotation);
    // To the transform's position, turned as the transform is.
    void Warp(const engine::Transform& target);
    void Warp(const engine::Transform& target, engine::Quaternion rotation);
    // True when a complete path leads from the agent to the point.
    bool PathExists(engine::Vector3 point);
    void Unload();

    bool IsMoving() const { return isMoving; }
    engine::NavMeshAgent* Agent() const { return agent.get(); }

    SimpleCallback PathFinished;

private:
    void WaypointReached();
    bool AgentIsActiveAndEnabled() const;
    INavMeshAgent* Owner() const;

    engine::Ref<engine::Component> ownerComponent;
    INavMeshAgent* owner = nullptr;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::NavMeshPath path;
    std::vector<engine::Vector3> waypoints;
    std::size_t currentWaypointIndex = 0;
    engine::Vector3 currentPoint;
    bool isMoving = false;
};

}  // namespace Veltrane
