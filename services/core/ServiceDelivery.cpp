#include "services/core/ServiceDelivery.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/MainThreadQueue.h"

namespace services {

namespace {

double RealNow() {
    engine::Engine* current = engine::Engine::TryCurrent();
    return current != nullptr ? current->clocks().realtimeSinceStartup : 0.0;
}

// Re-posts itself each frame until its time has come, so that a delayed
// callback needs no timer of its own and keeps its place among later posts.
void PostWhenDue(double due, std::shared_ptr<std::function<void()>> callback) {
    engine::MainThreadQueue::Post([due, callback] {
        if (engine::Engine::TryCurrent() == nullptr || RealNow() + 1e-9 >= due) {
            (*callback)();
            return;
        }
        PostWhenDue(due, callback);
    });
}

}  // namespace

void ServiceDelivery::Post(std::function<void()> callback) { engine::MainThreadQueue::Post(std::move(callback)); }

void ServiceDelivery::PostAfterRealSeconds(double seconds, std::function<void()> callback) {
    PostWhenDue(RealNow() + seconds, std::make_shared<std::function<void()>>(std::move(callback)));
}

int ServiceDelivery::DeliverPending() { return static_cast<int>(engine::MainThreadQueue::Drain()); }

}  // namespace services
