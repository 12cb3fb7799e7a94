/*
 * Copies the centre and dimensions of a collider into the NavMeshObstacle beside it, once, on
 * wake; with no collider of either kind the obstacle keeps its own settings.
 */
#include "game/enemies/AutoNavMeshObstacle.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

void AutoNavMeshObstacle::OnWake() {
    auto* obstacle = GetComponent<engine::NavMeshObstacle>();
    if (!obstacle) return;
    if (const auto* box = GetComponent<engine::BoxCollider>()) {
        obstacle->shape = engine::NavMeshObstacle::Shape::Box;
        obstacle->center = box->center();
        obstacle->size = box->size();
    }
    // Not an else: it runs after the box branch and overwrites its shape and centre.
    if (const auto* capsule = GetComponent<engine::CapsuleCollider>()) {
        obstacle->shape = engine::NavMeshObstacle::Shape::Capsule;
        obstacle->center = capsule->center();
        obstacle->radius = capsule->radius();
        obstacle->height = capsule->height();
    }
}
