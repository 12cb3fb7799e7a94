#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshCarveShape.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent;
class NavMeshBuildJob;
class NavMeshInstance;
class NavMeshObstacle;
class NavMeshSurface;

// Owns the navigation state of an engine: the enabled surfaces whose meshes
// are queried, the agents it moves every frame (after the frame callbacks,
// so that objects moved directly are put back on the mesh before anything
// draws or reads them late), and the obstacles that carve the meshes.
class NavigationSystem : public EngineSystem {
public:
    // Where a point lies on a mesh: the mesh, its polygon and the point.
    struct Location {
        const NavMeshInstance* instance = nullptr;
        dtPolyRef polygon = 0;
        Vector3 point;
        float distance = Maths::Infinity;
        int area = -1;
        explicit operator bool() const { return instance != nullptr; }
    };

    NavigationSystem();
    ~NavigationSystem() override;

    void FrameBegin() override;
    void Animate(float deltaTime) override;

    // Surface updates build on worker threads and are swapped in at the
    // start of the first frame after their worker is done. With this set,
    // the start of the next frame waits for them instead, so that the frame
    // an update completes on never depends on the machine (replays, tests
    // that count frames); the main thread then waits for the build.
    void setCompleteBuildsNextFrame(bool wait) { completeBuildsNextFrame_ = wait; }
    bool completeBuildsNextFrame() const { return completeBuildsNextFrame_; }
    // What engines made from now on start with (tests set it once).
    static void SetCompleteBuildsNextFrameByDefault(bool wait) { completeBuildsNextFrameByDefault_ = wait; }
    // The default back to background builds (the reset registry).
    static void ResetDefaults();
    // Waits for every pending surface update and swaps it in now.
    void WaitForBuilds();

    // ---- Queries (what NavMesh's statics call) ----
    bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) const;
    // Nearest point within a sphere of maxDistance on any queried mesh.
    Location Locate(Vector3 point, float maxDistance, int areaMask) const;
    // The same on one mesh only.
    Location LocateOn(const NavMeshInstance& instance, Vector3 point, float maxDistance, int areaMask) const;
    const NavMeshInstance* FindInstance(uint64_t id) const;
    dtQueryFilter MakeFilter(int areaMask) const;
    // Corners from a located start to a point, on the start's mesh.
    NavMeshPathStatus FindCorners(const Location& start, Vector3 to, int areaMask, std::vector<Vector3>& corners) const;

    void SetAreaCost(int area, float cost);
    float GetAreaCost(int area) const;

    // Carve shapes in force now, for surfaces that build.
    std::vector<NavMeshCarveShape> ActiveCarves() const;
    // Brings every obstacle's carving up to date at once (before a build, so
    // that it includes obstacles added since the last frame).
    void SettleObstacles();
    const std::vector<Ref<NavMeshSurface>>& surfaces() const { return surfaces_; }

private:
    friend class NavMeshSurface;
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    struct ObstacleEntry {
        Ref<NavMeshObstacle> obstacle;
        std::optional<NavMeshCarveShape> applied;
    };

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void QueueCompletion(NavMeshSurface& surface);
    // A build whose surface went away: kept until its worker is done.
    void Abandon(std::unique_ptr<NavMeshBuildJob> job);
    void CompleteUpdates(bool wait);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    void UpdateObstacles(float deltaTime);
    void RebuildUnder(const std::vector<NavMeshCarveShape>& shapes);

    std::vector<Ref<NavMeshSurface>> surfaces_;
    std::vector<Ref<NavMeshSurface>> pendingCompletions_;
    std::vector<std::unique_ptr<NavMeshBuildJob>> abandoned_;
    bool completeBuildsNextFrame_ = completeBuildsNextFrameByDefault_;
    static inline bool completeBuildsNextFrameByDefault_ = false;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<ObstacleEntry> obstacles_;
    std::array<float, 16> areaCosts_ = {1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

}  // namespace engine
