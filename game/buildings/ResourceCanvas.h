#pragma once

#include "engine/core/Ref.h"
#include "game/buildings/WorldSpaceCanvas.h"
#include "game/resources/ResourcesList.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace Veltrane {

// A world panel over a building that shows resources: what a purchase point
// still asks for, what a storage holds against its capacity. Its owner
// switches it on and off through Visible.
class ResourceCanvas : public WorldSpaceCanvas {
public:
    // Set on the component: the template of one resource panel and the
    // object the panels sit under.
    const engine::ObjectTemplate* resourceUIPrefab = nullptr;
    engine::Ref<engine::Transform> resourceUIHolder;

    // One panel per capacity entry: the current amount of its kind over the capacity.
    virtual void SetData(const ResourcesList& current, const ResourcesList& capacity) = 0;
    // One panel per entry: its kind and amount.
    virtual void SetData(const ResourcesList& list) = 0;
    virtual void SetFullTextActive(bool active) = 0;
};

}  // namespace Veltrane
