#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {

// A background operation (a scene load or unload). A load climbs to 0.9 and
// stalls there while activation is held; once allowed, the scene activates
// at the end of a frame and the operation is done, with progress 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class Engine;
    void Complete() {
        progress_ = 1.0f;
        done_ = true;
        completed.InvokeGuarded("completed", *this);
    }
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
