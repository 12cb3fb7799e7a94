#pragma once

#include "engine/core/Component.h"
#include "game/resources/ResourcesList.h"

namespace Veltrane {

// A world panel over a building that shows resources: what a purchase point
// still asks for, what a storage holds against its capacity. Switched on and
// off by its owner through Visible.
class ResourceCanvas : public engine::Component {
public:
    // Whether the canvas's object is active.
    bool Visible() const;
    void SetVisible(bool visible);

    // One panel per capacity entry: the current amount of its kind over the capacity.
    virtual void SetData(const ResourcesList& current, const ResourcesList& capacity) = 0;
    // One panel per entry: its kind and amount.
    virtual void SetData(const ResourcesList& list) = 0;
    virtual void SetFullTextActive(bool active) = 0;
};

}  // namespace Veltrane
