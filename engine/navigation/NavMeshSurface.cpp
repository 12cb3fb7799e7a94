/*
 * Collects geometry from scene objects and builds a navigation mesh from it, either at once
 * through BuildNavMesh or in a background job through UpdateNavMesh. Both ways settle the
 * obstacles, read the active carves and gather the geometry on the calling thread. CompletePending
 * later applies a finished job, recuts what obstacles changed meanwhile, and then announces the
 * result. One pending operation stands for a job and its possible rerun.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshBuildJob.h"
#include "engine/navigation/NavMeshInstance.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace engine {

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() { AbandonJob(); }

void NavMeshSurface::AbandonJob() {
    if (!job_) return;
    // The worker works on copies only; it finishes on its own and the
    // system lets it go then, so nobody waits for it here.
    if (Engine* engine = Engine::TryCurrent())
        if (NavigationSystem* system = engine->FindSystem<NavigationSystem>()) {
            system->Abandon(std::move(job_));
            return;
        }
    // With no engine or navigation system to take it over, the job is destroyed here.
    job_.reset();
}

void NavMeshSurface::OnEngineEnable() { Engine::Current().GetSystem<NavigationSystem>().AddSurface(*this); }

void NavMeshSurface::OnEngineDisable() {
    if (Engine* engine = Engine::TryCurrent())
        if (NavigationSystem* system = engine->FindSystem<NavigationSystem>()) system->RemoveSurface(*this);
}

NavMeshGeometry NavMeshSurface::CollectGeometry() const {
    NavMeshGeometry geometry;
    const auto visit = [&](const GameObject& object) {
        CollectObject(object, geometry);
        return true;
    };
    if (collectObjects == CollectObjects::All) {
        for (Scene* scene : Engine::Current().LoadedScenes())
            for (GameObject* root : scene->GetRootGameObjects()) root->Walk(false, visit);
    } else {
        gameObject()->Walk(false, visit);
    }
    for (const NavMeshBuildSource& source : extraSources_) geometry.Add(source);
    return geometry;
}

void NavMeshSurface::CollectObject(const GameObject& object, NavMeshGeometry& geometry) const {
    // A mask of 5 (binary 101) lets layers 0 and 2 through and skips 1. The range check keeps the
    // shift within 0..31; layers outside that are not filtered.
    if (object.layer() >= 0 && object.layer() < 32 && ((layerMask >> object.layer()) & 1) == 0) return;
    int area = defaultArea;
    if (const NavMeshModifier* modifier = object.GetComponentInParent<NavMeshModifier>()) {
        // A disabled modifier leaves the surface's default area in force; the search does not go
        // on to one further up.
        if (modifier->enabled()) {
            if (modifier->ignoreFromBuild) return;
            if (modifier->overrideArea) area = modifier->area;
        }
    }
    for (const NavMeshSourceTag* tag : object.GetComponents<NavMeshSourceTag>())
        if (tag->enabled()) geometry.Add(tag->ToSource(area));
    if (!useColliders) return;
    // Triggers are volumes, not ground. Boxes keep their orientation; other
    // shapes are taken as the box of their bounds.
    for (const Collider* collider : object.GetComponents<Collider>()) {
        if (!collider->enabled() || collider->isTrigger()) continue;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            const Matrix4x4 world = box->transform()->localToWorldMatrix() * Matrix4x4::Translate(box->center());
            geometry.Add(NavMeshBuildSource::Box(world, box->size(), area));
        } else {
            const Bounds bounds = collider->bounds();
            geometry.Add(NavMeshBuildSource::Box(bounds.center, bounds.size(), area));
        }
    }
}

std::unique_ptr<NavMeshInstance> NavMeshSurface::BuildInstance() const {
    auto instance = std::make_unique<NavMeshInstance>();
    NavigationSystem& system = Engine::Current().GetSystem<NavigationSystem>();
    // Settling must come before the carves are read, or the list would predate it.
    system.SettleObstacles();
    const std::vector<NavMeshCarveShape> carves = system.ActiveCarves();
    // The result is not checked: a failed build leaves an empty instance that can still be
    // queried, and it is returned all the same.
    instance->Build(buildSettings, CollectGeometry(), carves);
    return instance;
}

void NavMeshSurface::BuildNavMesh() { Install(BuildInstance()); }

std::shared_ptr<NavMeshUpdateOperation> NavMeshSurface::UpdateNavMesh() {
    // Requests made while a job runs fold into one: three calls set the same flag, share the same
    // operation and cause a single further build.
    if (job_) {
        rebuildAgain_ = true;
        return pendingOperation_;
    }
    StartJob();
    if (!pendingOperation_) {
        pendingOperation_ = std::make_shared<NavMeshUpdateOperation>();
        Engine::Current().GetSystem<NavigationSystem>().QueueCompletion(*this);
    }
    return pendingOperation_;
}

void NavMeshSurface::StartJob() {
    NavigationSystem& system = Engine::Current().GetSystem<NavigationSystem>();
    system.SettleObstacles();
    // Scene and obstacles are read here, before Start, so the worker has its whole input when it
    // begins.
    job_ = std::make_unique<NavMeshBuildJob>(buildSettings, CollectGeometry(), system.ActiveCarves(), instance_.get());
    job_->Start();
}

// True means nothing is left pending. False means the job is still running or a follow-up has just
// started, which can happen even with `wait` set, so a caller that needs the end result must call
// again.
bool NavMeshSurface::CompletePending(bool wait) {
    if (!job_ && !pendingOperation_) return true;
    if (job_) {
        if (!wait && !job_->done()) return false;
        std::unique_ptr<NavMeshBuildJob> job = std::move(job_);
        // A null result means there is no replacement, and the current instance stays in use.
        if (std::unique_ptr<NavMeshInstance> fresh = job->Apply(instance_.get())) instance_ = std::move(fresh);
        lastUpdateBuiltTiles_ = job->builtTiles();
        // Obstacles may have moved while the job ran, so the mesh is brought from the job's carves
        // to the present ones.
        RecarveChangedSince(job->carves());
        if (rebuildAgain_) {
            // The operation stays pending and `built` is not raised yet; both wait for the
            // follow-up job.
            rebuildAgain_ = false;
            StartJob();
            return false;
        }
    }
    // Detached before the event, so a `built` handler that calls UpdateNavMesh gets a new
    // operation instead of the one about to complete.
    std::shared_ptr<NavMeshUpdateOperation> operation = std::move(pendingOperation_);
    pendingOperation_.reset();
    built.Invoke(*this);
    if (operation) operation->Complete();
    return true;
}

void NavMeshSurface::RecarveChangedSince(const std::vector<NavMeshCarveShape>& carvesBuilt) {
    if (instance_ == nullptr) return;
    const std::vector<NavMeshCarveShape> carves = Engine::Current().GetSystem<NavigationSystem>().ActiveCarves();
    if (carves == carvesBuilt) return;
    const auto contains = [](const std::vector<NavMeshCarveShape>& list, const NavMeshCarveShape& shape) {
        return std::find(list.begin(), list.end(), shape) != list.end();
    };
    // Tiles are gathered from both sides of the difference: new shapes need a hole cut, vanished
    // ones need theirs filled. An obstacle that moved from tile (1,0) to (2,0) marks both.
    NavMeshInstance::TileSet tiles;
    for (const NavMeshCarveShape& shape : carves)
        if (!contains(carvesBuilt, shape)) instance_->CollectTiles(shape, tiles);
    for (const NavMeshCarveShape& shape : carvesBuilt)
        if (!contains(carves, shape)) instance_->CollectTiles(shape, tiles);
    // The full list is passed, not just the changes, because a rebuilt tile must also get back the
    // holes of shapes that stayed put.
    instance_->RebuildTiles(tiles, carves);
}

void NavMeshSurface::Install(std::unique_ptr<NavMeshInstance> instance) {
    instance_ = std::move(instance);
    built.Invoke(*this);
}

// Drops the mesh and any running job. A pending operation is still completed, so its holders are
// not left waiting, but `built` is not raised.
void NavMeshSurface::RemoveData() {
    instance_.reset();
    AbandonJob();
    rebuildAgain_ = false;
    if (pendingOperation_) {
        std::shared_ptr<NavMeshUpdateOperation> operation = std::move(pendingOperation_);
        pendingOperation_.reset();
        operation->Complete();
    }
}

}  // namespace engine
