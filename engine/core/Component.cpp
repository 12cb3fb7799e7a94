/*
 * Gives a component its link to the engine that runs it. Most calls here check the owning object
 * and pass the work on: routines, delayed invocations, enabling and destruction are carried out by
 * the engine, which also holds their queues. What stays here is the table of named operations and
 * the delivery of trigger contacts.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ != nullptr ? gameObject_->transform() : nullptr; }

// Off an object this falls back to Engine::Current, which aborts the program when no engine
// exists.
Engine& Component::engine() const { return gameObject_ != nullptr ? gameObject_->engine() : Engine::Current(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Off an object only the flag changes; the engine reads it when the component is activated.
    if (gameObject_ != nullptr) engine().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

const std::string& Component::tag() const {
    // Static because a reference is returned and must outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ != nullptr ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ != nullptr && gameObject_->CompareTag(tag);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Deactivating an object stops its routines, so none may start while it is inactive. A
    // component that is merely disabled may still start one.
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
        Log::Error("[Engine]: " + TypeName() + " cannot start a routine while its object '" +
                   (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive");
        return {};
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }

void Component::StopAllRoutines() { engine().routines().StopAllFor(*this); }

void Component::RegisterOperation(std::string name, std::function<void()> operation) {
    // The table is made on first use, so components without operations carry only a null pointer.
    // Registering a name again replaces the earlier operation.
    if (!operations_) operations_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
    (*operations_)[std::move(name)] = std::move(operation);
}

bool Component::HasOperation(std::string_view name) const {
    return operations_ && operations_->find(std::string(name)) != operations_->end();
}

bool Component::CallOperation(std::string_view name) {
    if (operations_) {
        auto it = operations_->find(std::string(name));
        if (it != operations_->end()) {
            std::function<void()> operation = it->second;  // it may unregister itself
            operation();
            return true;
        }
    }
    Log::Error("[Engine]: " + TypeName() + " has no operation named '" + std::string(name) + "'");
    return false;
}

void Component::Invoke(std::string_view name, float delay) {
    Engine& running = engine();
    // The due time is absolute, on the scaled clock: a delay of 2 asked for at time 10 is due at
    // 12. The last argument is the repeat interval, 0 for a single call.
    running.invokes().Schedule(*this, name, running.clocks().time + delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    Engine& running = engine();
    running.invokes().Schedule(*this, name, running.clocks().time + delay, rate);
}

void Component::CancelInvoke() { engine().invokes().Cancel(*this); }
void Component::CancelInvoke(std::string_view name) { engine().invokes().Cancel(*this, name); }
bool Component::IsInvoking() const { return engine().invokes().IsPending(*this); }
bool Component::IsInvoking(std::string_view name) const { return engine().invokes().IsPending(*this, name); }

void Component::DeliverTrigger(TriggerPhase phase, Collider& other) {
    // Components outside the frame loop hear no triggers either.
    if (!receivesCallbacks_) return;
    try {
        switch (phase) {
        case TriggerPhase::Begin:
            OnTriggerBegin(other);
            break;
        case TriggerPhase::Stay:
            OnTriggerStay(other);
            break;
        case TriggerPhase::End:
            OnTriggerEnd(other);
            break;
        }
    } catch (const std::exception& e) {
        Log::Error("[Engine]: " + TypeName() + " failed in a trigger callback: " + e.what());
    } catch (...) {
        Log::Error("[Engine]: " + TypeName() + " failed in a trigger callback");
    }
}

void Component::RequestDestroy() {
    // The flag is set at once while the object lives on until the queue is processed;
    // ActivateBatch uses it to skip components that are about to go.
    destroyRequested_ = true;
    engine().QueueDestroy(*this);
}

void Component::DestroyNow() { engine().DestroyComponentNow(*this); }

}  // namespace engine
