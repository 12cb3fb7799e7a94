#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;

// Something that lives on a scene object and is called by the frame loop.
// Override the moments you need; the engine calls them in this order: wake
// (first activation in the hierarchy, even while disabled), enable, first
// frame (only while enabled), then frame, physics step and late frame, the
// trigger moments, focus change, disable and destroy.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The engine of this component's object (the running one while it is
    // not on an object).
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool HasWoken() const { return woken_; }
    bool HasStarted() const { return started_; }

    // Lower runs first; ties go by creation order.
    virtual int executionOrder() const { return 0; }

    // Convenience lookups on this component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Routines hosted by this component: they stop when its object is
    // deactivated or it is destroyed, not when it is only disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Named operations: what delayed invocation and animation events call.
    void RegisterOperation(std::string name, std::function<void()> operation);
    bool HasOperation(std::string_view name) const;
    // Calls the operation; logs an error and returns false when there is none.
    bool CallOperation(std::string_view name);

    // Delayed invocation by name in scaled time; survives deactivation and
    // stops only when this component is destroyed or it is cancelled.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    enum class TriggerPhase { Begin, Stay, End };
    // How the physics world tells a component about a trigger contact. A
    // failure inside the handler is logged and goes no further.
    void DeliverTrigger(TriggerPhase phase, Collider& other);

protected:
    friend class Engine;
    friend class GameObject;
    friend struct ScriptOrder;

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Engine parts (colliders, renderers) that must hear about their own
    // enabling without taking the overridable moments away from subclasses.
    virtual void OnEngineEnable() {}
    virtual void OnEngineDisable() {}

    void RequestDestroy() override;
    void DestroyNow() override;

    // Components that never take part in the frame loop (the transform).
    bool receivesCallbacks_ = true;

private:
    GameObject* gameObject_ = nullptr;
    uint64_t creationOrder_ = 0;
    int order_ = 0;
    bool enabled_ = true;
    bool woken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool queuedForStart_ = false;
    std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> operations_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
