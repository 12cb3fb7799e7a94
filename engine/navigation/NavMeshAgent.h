#pragma once

#include <cstdint>
#include <vector>

#include <DetourNavMesh.h>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshInstance;
class NavigationSystem;

// Moves its object over the navigation mesh. While it is on (enabled, its
// object active) and on a mesh, it owns the object's position: a path is
// followed every frame, and a position set directly by anyone else is taken
// as a wish to move there — the object slides over the mesh from where it
// was towards it, stops at edges and takes the mesh's height.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    // Degrees per second the object turns towards where it moves.
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    // Slow down on the approach so as to stop at the end rather than pass it.
    bool autoBraking = true;
    bool updateRotation = true;
    int areaMask = NavMesh::AllAreas;
    float radius = 0.5f;
    float height = 2.0f;

    bool isOnNavMesh() const;
    bool isStopped() const { return isStopped_; }
    void setIsStopped(bool stopped);
    // Paths are computed on the spot.
    bool pathPending() const { return false; }
    bool hasPath() const { return hasPath_; }
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    const std::vector<Vector3>& pathCorners() const { return corners_; }
    // The end of the current path, or the point last asked for.
    Vector3 destination() const { return destination_; }
    // Length left along the path; infinity when off the mesh or when no path
    // to the last destination could be found; 0 without a path (after arrival
    // or ResetPath).
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }

    // Computes the path now. False (with a warning) off the mesh, or when no
    // path at all leads towards the point.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Puts the object at the point (on the mesh when one is near), dropping
    // the path. Works while the agent or its object is off: the object is
    // moved all the same. True when the point is on or near a mesh.
    bool Warp(Vector3 position);
    // A relative move constrained to the mesh, now.
    void Move(Vector3 offset);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    friend class NavigationSystem;
    void Tick(NavigationSystem& system, float deltaTime);
    bool Place(NavigationSystem& system, Vector3 position);
    // How far from the mesh the agent may stand and still be put on it.
    float PlacementRange() const;
    const NavMeshInstance* CurrentInstance(const NavigationSystem& system) const;
    bool StillPlaced(NavigationSystem& system);
    // Slides from the last placed position towards `wanted`; updates the
    // polygon and returns where it ended (at the mesh's height).
    Vector3 SlideTowards(const NavigationSystem& system, Vector3 wanted);
    void FollowPath(NavigationSystem& system, float deltaTime);
    bool ComputePath(NavigationSystem& system, Vector3 target);
    float PathLengthFrom(Vector3 position) const;
    void TurnTowards(Vector3 direction, float deltaTime);
    void ClearPath();
    void Unplace();

    uint64_t instanceId_ = 0;
    uint64_t generation_ = 0;
    dtPolyRef polygon_ = 0;
    Vector3 placedAt_;
    bool placed_ = false;

    bool hasPath_ = false;
    bool pathFailed_ = false;
    bool isStopped_ = false;
    bool warnedOffMesh_ = false;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners_;
    size_t nextCorner_ = 0;
    Vector3 destination_;
    Vector3 requested_;
    Vector3 velocity_;
    float currentSpeed_ = 0;
};

}  // namespace engine
