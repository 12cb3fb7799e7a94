#pragma once

#include "engine/core/Event.h"

namespace engine {

// A surface's rebuild in progress: done (progress 1) on the frame the new
// mesh takes over, right after the surface's `built` event.
class NavMeshUpdateOperation {
public:
    float progress() const { return done_ ? 1.0f : 0.0f; }
    bool isDone() const { return done_; }
    Event<NavMeshUpdateOperation&> completed;

private:
    friend class NavMeshSurface;
    void Complete() {
        if (done_) return;
        done_ = true;
        completed.Invoke(*this);
    }
    bool done_ = false;
};

}  // namespace engine
