/*
 * Answers nearest-point and path queries over the meshes of registered surfaces, and drives what
 * changes those meshes. At the start of a frame finished surface builds are swapped in; in Animate
 * the tiles under obstacles whose carving changed are recut first and the agents are ticked after,
 * so agents move on the recarved mesh. Locate picks the best polygon over the surfaces, and
 * FindCorners then stays on the mesh where the start was found. The registries hold references
 * that can go dead, so loops test them before use.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildJob.h"
#include "engine/navigation/NavMeshInstance.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// How far a path's ends may lie from the mesh and still be taken as on it;
// an end further off (up to the second range) gives a partial path.
constexpr float kEndpointSnap = 2.0f;
constexpr float kFarEndpointSnap = 20.0f;
// A route through more polygons is cut off at this many, and FindCorners then reports it as
// partial because its last polygon is not the end's.
constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxCorners = 1024;
// Sampling searches never reach further than this, however far they ask.
constexpr float kMaxSearch = 10000.0f;
// Distances this close count as equal, so rounding between two polygons that share an edge does
// not pick the winner; the fixed order in `Better` does.
constexpr float kTieTolerance = 1e-5f;

// Nearer wins; equally near goes lower, then to the lower area, then to the
// smaller x and z, so that sampling never depends on polygon order.
bool Better(float distance, int area, Vector3 point, const NavigationSystem::Location& best) {
    if (!best) return true;
    if (distance < best.distance - kTieTolerance) return true;
    if (distance > best.distance + kTieTolerance) return false;
    // Reached only inside the tolerance: a candidate at 1.000005 against a best at 1.0 is a tie,
    // so the lower y wins although it is slightly further away.
    if (point.y != best.point.y) return point.y < best.point.y;
    if (area != best.area) return area < best.area;
    if (point.x != best.point.x) return point.x < best.point.x;
    return point.z < best.point.z;
}

// Detour hands over the polygons near the search box in batches. `best` carries the winner from
// one batch to the next, so an object serves a single query.
class NearestPolygon : public dtPolyQuery {
public:
    NearestPolygon(const NavMeshInstance& instance, Vector3 point, float maxDistance)
        : instance_(instance), point_(point), maxDistance_(maxDistance) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** polys, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool over = false;
            if (dtStatusFailed(instance_.query()->closestPointOnPoly(refs[i], &point_.x, closest, &over))) continue;
            const Vector3 p{closest[0], closest[1], closest[2]};
            const float distance = Vector3::Distance(p, point_);
            // The search box reaches past the sphere at its corners: with a limit of 2, a point
            // offset by (2, 0, 2) is about 2.83 away and is dropped here.
            if (distance > maxDistance_) continue;
            const int area = NavMeshInstance::DecodeArea(polys[i]->getArea());
            if (!Better(distance, area, p, best)) continue;
            best.instance = &instance_;
            best.polygon = refs[i];
            best.point = p;
            best.distance = distance;
            best.area = area;
        }
    }

    NavigationSystem::Location best;

private:
    const NavMeshInstance& instance_;
    Vector3 point_;
    float maxDistance_;
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

template <class T>
void DropDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

// ---------------------------------------------------------------- frame

NavigationSystem::NavigationSystem() = default;
// Defaulted here because the header only declares NavMeshBuildJob, and destroying `abandoned_`
// needs the complete type.
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::FrameBegin() {
    // An abandoned job is destroyed only after its worker is done; one still running stays listed
    // for a later frame.
    std::erase_if(abandoned_, [](const std::unique_ptr<NavMeshBuildJob>& job) { return job->done(); });
    CompleteUpdates(completeBuildsNextFrame_);
}

void NavigationSystem::CompleteUpdates(bool wait) {
    std::vector<Ref<NavMeshSurface>> due;
    // The queue is emptied before the loop, so a surface queued while another completes goes into
    // the fresh list and not into the one being walked. Surfaces that are not complete are put
    // back for the next call.
    due.swap(pendingCompletions_);
    for (Ref<NavMeshSurface>& surface : due) {
        if (!surface) continue;
        bool complete = surface->CompletePending(wait);
        // A request that joined a running build starts one more; waiting
        // means waiting for that one too.
        while (wait && !complete) complete = surface->CompletePending(true);
        if (!complete) pendingCompletions_.push_back(surface);
    }
}

void NavigationSystem::WaitForBuilds() { CompleteUpdates(true); }

void NavigationSystem::Abandon(std::unique_ptr<NavMeshBuildJob> job) {
    if (job) abandoned_.push_back(std::move(job));
}

void NavigationSystem::Animate(float deltaTime) {
    UpdateObstacles(deltaTime);
    DropDead(agents_);
    // Ticks run over a copy, since an agent added or removed during a Tick changes `agents_` and
    // would invalidate the loop. Each reference is read just before its Tick, so an agent that
    // died or was switched off earlier in the pass is skipped; one added during the pass waits for
    // the next frame.
    const std::vector<Ref<NavMeshAgent>> agents = agents_;
    for (const Ref<NavMeshAgent>& agent : agents)
        if (NavMeshAgent* a = agent.get(); a != nullptr && a->isActiveAndEnabled()) a->Tick(*this, deltaTime);
}

// ---------------------------------------------------------------- registries

void NavigationSystem::AddSurface(NavMeshSurface& surface) {
    DropDead(surfaces_);
    if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end()) surfaces_.emplace_back(&surface);
}

void NavigationSystem::RemoveSurface(NavMeshSurface& surface) {
    std::erase_if(surfaces_, [&](const Ref<NavMeshSurface>& r) { return !r || r == &surface; });
}

void NavigationSystem::QueueCompletion(NavMeshSurface& surface) { pendingCompletions_.emplace_back(&surface); }

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.emplace_back(&agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return !r || r == &agent; });
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    for (const ObstacleEntry& e : obstacles_)
        if (e.obstacle == &obstacle) return;
    // No shape is applied yet, so nothing is carved here. The first update in which Advance
    // returns a shape sees a difference and cuts it.
    obstacles_.push_back({Ref<NavMeshObstacle>(&obstacle), std::nullopt});
}

// The entry is erased before the rebuild because RebuildUnder takes its carves from `obstacles_`;
// were the entry still there, the same hole would be cut again. Entries of dead obstacles are
// cleared in the same pass and their holes lifted too.
void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    std::vector<NavMeshCarveShape> lifted;
    std::erase_if(obstacles_, [&](ObstacleEntry& e) {
        if (e.obstacle && e.obstacle != &obstacle) return false;
        if (e.applied) lifted.push_back(*e.applied);
        return true;
    });
    RebuildUnder(lifted);
}

// ---------------------------------------------------------------- carving

std::vector<NavMeshCarveShape> NavigationSystem::ActiveCarves() const {
    std::vector<NavMeshCarveShape> out;
    for (const ObstacleEntry& e : obstacles_)
        if (e.obstacle && e.applied) out.push_back(*e.applied);
    return out;
}

// No time passes in this update, which leaves counting the frame's time to Animate.
void NavigationSystem::SettleObstacles() { UpdateObstacles(0.0f); }

void NavigationSystem::UpdateObstacles(float deltaTime) {
    // Holds the old and the new shape of every change: an obstacle that moves from x = 0 to x = 10
    // needs its hole filled at 0 and cut at 10. Changes are gathered first so that each surface is
    // rebuilt once for all of them.
    std::vector<NavMeshCarveShape> changed;
    for (size_t i = 0; i < obstacles_.size();) {
        ObstacleEntry& e = obstacles_[i];
        NavMeshObstacle* obstacle = e.obstacle.get();
        if (obstacle == nullptr) {
            if (e.applied) changed.push_back(*e.applied);
            // The index stays put after an erase, because the next entry slides into this slot;
            // advancing it would skip that entry.
            obstacles_.erase(obstacles_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::optional<NavMeshCarveShape> wanted = obstacle->Advance(deltaTime);
        // Comparing the optionals covers a shape that appears, vanishes or changes, while an equal
        // shape causes no rebuild. `applied` must be updated before RebuildUnder runs, since the
        // carves are read from it.
        if (wanted != e.applied) {
            if (e.applied) changed.push_back(*e.applied);
            if (wanted) changed.push_back(*wanted);
            e.applied = std::move(wanted);
        }
        ++i;
    }
    RebuildUnder(changed);
}

// The shapes passed in only say where to rebuild; what gets cut there comes from ActiveCarves.
// Callers therefore have to bring `obstacles_` up to date first.
void NavigationSystem::RebuildUnder(const std::vector<NavMeshCarveShape>& shapes) {
    if (shapes.empty()) return;
    const std::vector<NavMeshCarveShape> carves = ActiveCarves();
    for (const Ref<NavMeshSurface>& surface : surfaces_) {
        if (!surface || surface->instance_ == nullptr) continue;
        NavMeshInstance& instance = *surface->instance_;
        NavMeshInstance::TileSet tiles;
        for (const NavMeshCarveShape& shape : shapes) instance.CollectTiles(shape, tiles);
        instance.RebuildTiles(tiles, carves);
    }
}

// ---------------------------------------------------------------- queries

const NavMeshInstance* NavigationSystem::FindInstance(uint64_t id) const {
    for (const Ref<NavMeshSurface>& surface : surfaces_) {
        const NavMeshSurface* s = surface.get();
        // A surface that is switched off counts as not found even though it may still hold its
        // mesh, which matches what Locate does.
        if (s != nullptr && s->instance_ != nullptr && s->instance_->id() == id && s->isActiveAndEnabled())
            return s->instance_.get();
    }
    return nullptr;
}

dtQueryFilter NavigationSystem::MakeFilter(int areaMask) const {
    dtQueryFilter filter;
    // Detour accepts a polygon when its flags share a bit with the include flags. Only the low 16
    // bits of the mask are used: -1 becomes 0xffff, and 0 accepts nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    // Costs are filed under the encoded area number, the form the polygons store and `DecodeArea`
    // turns back.
    for (int area = 0; area < NavMeshInstance::kAreaCount; ++area)
        filter.setAreaCost(NavMeshInstance::EncodeArea(area), areaCosts_[static_cast<size_t>(area)]);
    return filter;
}

NavigationSystem::Location NavigationSystem::LocateOn(const NavMeshInstance& instance, Vector3 point, float maxDistance,
                                                      int areaMask) const {
    if (instance.empty()) return {};
    // The cap keeps the box finite when the caller asks for an infinite distance. The distance
    // test in NearestPolygon still gets the uncapped value.
    const float reach = std::min(maxDistance, kMaxSearch);
    const float extents[3] = {reach, reach, reach};
    const dtQueryFilter filter = MakeFilter(areaMask);
    NearestPolygon nearest(instance, point, maxDistance);
    instance.query()->queryPolygons(&point.x, extents, &filter, &nearest);
    return nearest.best;
}

NavigationSystem::Location NavigationSystem::Locate(Vector3 point, float maxDistance, int areaMask) const {
    Location best;
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!Finite(point) || !(maxDistance >= 0)) return best;
    for (const Ref<NavMeshSurface>& surface : surfaces_) {
        const NavMeshSurface* s = surface.get();
        if (s == nullptr || s->instance_ == nullptr || !s->isActiveAndEnabled()) continue;
        const Location found = LocateOn(*s->instance_, point, maxDistance, areaMask);
        // Surfaces are compared by the same tie order as polygons, so where two meshes overlap the
        // order of registration does not decide between differing points or areas.
        if (found && Better(found.distance, found.area, found.point, best)) best = found;
    }
    return best;
}

bool NavigationSystem::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) const {
    // Reset first, so a failed call leaves a default hit and not the result of an earlier one.
    hit = NavMeshHit{};
    // Locate refuses the same input silently; the test is repeated here to give the caller a
    // warning.
    if (!Finite(point) || !(maxDistance >= 0)) {
        Log::Warning("[Navigation]: SamplePosition needs a finite point and a distance of 0 or more");
        return false;
    }
    const Location found = Locate(point, maxDistance, areaMask);
    if (!found) return false;
    hit.position = found.point;
    hit.distance = found.distance;
    hit.area = found.area;
    // The area as a mask bit, in the form that `areaMask` takes: area 3 gives 8.
    hit.mask = 1 << found.area;
    hit.hit = true;
    return true;
}

NavMeshPathStatus NavigationSystem::FindCorners(const Location& start, Vector3 to, int areaMask,
                                                std::vector<Vector3>& corners) const {
    corners.clear();
    if (!start || !Finite(to)) return NavMeshPathStatus::Invalid;
    // A Location holds a plain pointer, so it may be used only while its mesh exists.
    const NavMeshInstance& instance = *start.instance;
    bool offMesh = false;
    Location end = LocateOn(instance, to, kEndpointSnap, areaMask);
    // An end 5 units from the mesh is missed by the first search and found by the second. The path
    // is then partial even if the route gets all the way to that found point.
    if (!end) {
        end = LocateOn(instance, to, kFarEndpointSnap, areaMask);
        offMesh = true;
    }
    if (!end) return NavMeshPathStatus::Invalid;

    const dtQueryFilter filter = MakeFilter(areaMask);
    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int count = 0;
    const dtStatus status = instance.query()->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x,
                                                       &filter, polygons.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return NavMeshPathStatus::Invalid;
    // findPath also succeeds when the end cannot be reached, and then stops at the polygon it
    // found closest to it. Comparing the last polygon is what tells the two cases apart.
    const bool reached = polygons[static_cast<size_t>(count - 1)] == end.polygon;
    Vector3 target = end.point;
    // Aim for the spot on the last polygon nearest the end, such as the near bank when the end
    // lies across a river. If that lookup fails, the end point itself stays the target.
    if (!reached) {
        float closest[3];
        if (dtStatusSucceed(instance.query()->closestPointOnPoly(polygons[static_cast<size_t>(count - 1)], &end.point.x,
                                                                 closest, nullptr)))
            target = {closest[0], closest[1], closest[2]};
    }
    std::vector<float> points(static_cast<size_t>(kMaxCorners) * 3);
    int cornerCount = 0;
    if (dtStatusFailed(instance.query()->findStraightPath(&start.point.x, &target.x, polygons.data(), count,
                                                          points.data(), nullptr, nullptr, &cornerCount, kMaxCorners,
                                                          0)) ||
        cornerCount == 0)
        return NavMeshPathStatus::Invalid;
    // Corners are packed as x, y, z, so corner 2 is read from floats 6, 7 and 8.
    for (int i = 0; i < cornerCount; ++i)
        corners.push_back({points[static_cast<size_t>(i) * 3], points[static_cast<size_t>(i) * 3 + 1],
                           points[static_cast<size_t>(i) * 3 + 2]});
    const bool partial = offMesh || !reached || dtStatusDetail(status, DT_PARTIAL_RESULT);
    return partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

bool NavigationSystem::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    // The start gets no second, wider search: a point 3 units off the mesh yields an empty
    // Location, which FindCorners turns into an invalid path.
    const Location start = Locate(from, kEndpointSnap, areaMask);
    path.status_ = FindCorners(start, to, areaMask, path.corners_);
    if (path.status_ == NavMeshPathStatus::Invalid) path.corners_.clear();
    return path.status_ != NavMeshPathStatus::Invalid;
}

void NavigationSystem::SetAreaCost(int area, float cost) {
    // The negated comparison also refuses NaN. Detour's search estimates the remaining cost from
    // straight-line distance, so a cost below 1 would make the estimate too high (about 10 for 10
    // units that cost 5 at 0.5) and the cheapest route could be missed.
    if (area < 0 || area >= NavMeshInstance::kAreaCount || !(cost >= 1.0f) || !std::isfinite(cost)) {
        Log::Warning("[Navigation]: area cost " + std::to_string(cost) + " for area " + std::to_string(area) +
                     " refused (areas 0 to 15, costs of 1 or more)");
        return;
    }
    areaCosts_[static_cast<size_t>(area)] = cost;
}

float NavigationSystem::GetAreaCost(int area) const {
    // An unknown area reads as the neutral cost of 1, without a warning.
    if (area < 0 || area >= NavMeshInstance::kAreaCount) return 1.0f;
    return areaCosts_[static_cast<size_t>(area)];
}

// Systems that already exist keep their setting, since each copies the default when it is
// constructed.
void NavigationSystem::ResetDefaults() { completeBuildsNextFrameByDefault_ = false; }

namespace {

const ResetHook kResetHook{"NavigationSystem", &NavigationSystem::ResetDefaults};

}  // namespace

}  // namespace engine
