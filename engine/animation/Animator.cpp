/*
 * Plays a controller's states, one per layer. Setting the controller copies its parameters and
 * layer names and weights into this animator, while states and transitions are read from the
 * controller as they are needed. Each step first picks up replaced clips, then goes through the
 * layers in order: the layer's play head moves, clip events run, and at most one transition is
 * taken. Parameters are shared by the layers, so a trigger used up by a lower layer is already
 * cleared when a higher one tests it in that step. Each change of state goes through Enter, which
 * keeps the play head and the loop count in line.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Maths.h"
#include "engine/platform/Log.h"

namespace engine {

using ParameterType = AnimatorController::ParameterType;

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps characters above 127 from being sign-extended where char is signed, which
        // would give another hash there. The 32-bit product wraps by design, and the result may be
        // negative as an int: "a" gives 0xE40C292C.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::setRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    controller_ = controller;
    // The old values are set aside so that those with the same hash and type can be carried over.
    // With a null controller they are dropped, so a later controller starts from its defaults.
    std::vector<Value> old = std::move(values_);
    values_.clear();
    layers_.clear();
    const AnimatorController* base = controller != nullptr ? controller->baseController() : nullptr;
    if (base == nullptr) return;
    for (const auto& p : base->parameters) {
        Value v{StringToHash(p.name), p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
        for (const Value& kept : old)
            if (kept.hash == v.hash && kept.type == v.type) v = kept;
        values_.push_back(v);
    }
    // The states entered below already resolve their clips with the current overrides, so
    // recording the revision here keeps the next step from checking them again.
    seenOverrides_ = controller->overridesRevision();
    for (const auto& layer : base->layers) layers_.push_back(LayerState{layer.name, layer.defaultWeight, -1, {}, 0.0f});
    // Entering waits until every layer has been added, since Enter works on elements of layers_. A
    // layer without states keeps state -1 and is passed over by AdvanceLayer.
    for (size_t i = 0; i < layers_.size(); ++i)
        if (!base->layers[i].states.empty()) Enter(i, 0, 0.0f);
}

// Shared by the const getters and the setters, hence the cast. The pointer refers into values_ and
// is good only until the controller is set again. Warnings are remembered by hash alone, so a
// second miss on the same name stays silent even for another type or a later controller.
Animator::Value* Animator::Find(int hash, ParameterType type) const {
    for (const Value& v : values_)
        if (v.hash == hash && v.type == type) return const_cast<Value*>(&v);
    if (warned_.insert(hash).second)
        Log::Warning("[Animator]: " + (gameObject() != nullptr ? gameObject()->name() : std::string("an animator")) +
                     " has no parameter of that type (hash " + std::to_string(hash) + ")");
    return nullptr;
}

void Animator::SetBool(int hash, bool v) {
    if (Value* p = Find(hash, ParameterType::Bool)) p->b = v;
}
bool Animator::GetBool(int hash) const {
    const Value* p = Find(hash, ParameterType::Bool);
    return p != nullptr && p->b;
}
void Animator::SetFloat(int hash, float v) {
    if (Value* p = Find(hash, ParameterType::Float)) p->f = v;
}
float Animator::GetFloat(int hash) const {
    const Value* p = Find(hash, ParameterType::Float);
    return p != nullptr ? p->f : 0.0f;
}
void Animator::SetInteger(int hash, int v) {
    if (Value* p = Find(hash, ParameterType::Int)) p->i = v;
}
int Animator::GetInteger(int hash) const {
    const Value* p = Find(hash, ParameterType::Int);
    return p != nullptr ? p->i : 0;
}
void Animator::SetTrigger(int hash) {
    if (Value* p = Find(hash, ParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(int hash) {
    if (Value* p = Find(hash, ParameterType::Trigger)) p->b = false;
}
bool Animator::IsTriggerSet(int hash) const {
    const Value* p = Find(hash, ParameterType::Trigger);
    return p != nullptr && p->b;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].name : std::string();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!ValidLayer(layer) || layer == 0) return;
    // NaN is turned into 0 before the clamp, so the stored weight compares normally when
    // AdvanceLayer decides whether events fire.
    layers_[static_cast<size_t>(layer)].weight = std::isnan(weight) ? 0.0f : Maths::Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

// Looks the state up in the controller each time and checks both indices, because the controller's
// layers and states are public vectors that can change after layers_ was built. Null means no
// controller, no current state or an index that no longer fits.
const AnimatorController::State* Animator::StateOf(const LayerState& layer, size_t index) const {
    const AnimatorController* base = controller_ ? controller_->baseController() : nullptr;
    if (base == nullptr || layer.state < 0 || index >= base->layers.size()) return nullptr;
    const auto& states = base->layers[index].states;
    return static_cast<size_t>(layer.state) < states.size() ? &states[static_cast<size_t>(layer.state)] : nullptr;
}

void Animator::Enter(size_t layer, int state, float normalizedTime) {
    LayerState& l = layers_[layer];
    // Must come before StateOf, which reads this index to find the state being entered.
    l.state = state;
    const AnimatorController::State* s = StateOf(l, layer);
    AnimationClip* clip = s != nullptr ? controller_->Resolve(s->clip.get()) : nullptr;
    // The start is given as a fraction of the clip: 0.5 in a clip of 2 seconds starts the head at
    // 1 second.
    l.head.Start(clip, clip != nullptr ? normalizedTime * clip->length() : 0.0f);
    // The loop count starts at the same fraction, so from 0.5 an exit time of 1 is reached after
    // another half length. Without this, the count of the previous state would carry over.
    l.playedLoops = normalizedTime;
}

int Animator::StateIndex(size_t layer, const std::string& name) const {
    const AnimatorController* base = controller_ ? controller_->baseController() : nullptr;
    if (base == nullptr || layer >= base->layers.size()) return -1;
    const auto& states = base->layers[layer].states;
    for (size_t s = 0; s < states.size(); ++s)
        if (states[s].name == name) return static_cast<int>(s);
    return -1;
}

// Tests the first parameter whose name hash matches. An int is compared as a float, so one
// threshold field serves both number types.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    using Mode = AnimatorController::ConditionMode;
    const int hash = StringToHash(condition.parameter);
    for (const Value& v : values_) {
        if (v.hash != hash) continue;
        const float number = v.type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
        switch (condition.mode) {
        case Mode::If:
            return v.b;
        case Mode::IfNot:
            return !v.b;
        case Mode::Greater:
            return number > condition.threshold;
        case Mode::Less:
            return number < condition.threshold;
        case Mode::Equals:
            return number == condition.threshold;
        case Mode::NotEqual:
            return number != condition.threshold;
        }
    }
    // A parameter the animator lacks fails the condition in every mode, IfNot and NotEqual
    // included, and nothing is logged.
    return false;
}

bool Animator::Holds(const AnimatorController::Transition& transition, const LayerState& layer) const {
    // playedLoops keeps growing past 1 when a clip loops, so exit times above 1 work: with a clip
    // of 2 seconds, 1.5 is reached after 3 seconds of play. Once passed, the exit time stays
    // passed until a state is entered or the clip is replaced.
    if (transition.hasExitTime && layer.playedLoops < transition.exitTime) return false;
    for (const auto& condition : transition.conditions)
        if (!Holds(condition)) return false;
    return true;
}

void Animator::UseTriggers(const AnimatorController::Transition& transition) {
    for (const auto& condition : transition.conditions) {
        const int hash = StringToHash(condition.parameter);
        for (Value& v : values_)
            if (v.hash == hash && v.type == ParameterType::Trigger) v.b = false;
    }
}

void Animator::TakeTransitions(size_t layer) {
    const AnimatorController* base = controller_ ? controller_->baseController() : nullptr;
    if (base == nullptr || layer >= base->layers.size()) return;
    LayerState& l = layers_[layer];
    const AnimatorController::State* current = StateOf(l, layer);
    // The destination is looked up before the triggers are cleared, so a transition to an unknown
    // state uses up nothing and the search goes on with the next one.
    auto take = [&](const AnimatorController::Transition& t) {
        const int destination = StateIndex(layer, t.destination);
        if (destination < 0) return false;
        UseTriggers(t);
        Enter(layer, destination, 0.0f);
        return true;
    };
    // Any-state transitions come before the state's own, and within each list the first that holds
    // wins. The return after a taken one limits a layer to one change per step.
    for (const auto& t : base->layers[layer].anyStateTransitions) {
        // Without this, a condition that stays true would restart the state at every step.
        if (current != nullptr && t.destination == current->name) continue;
        if (Holds(t, l) && take(t)) return;
    }
    if (current == nullptr) return;
    for (const auto& t : current->transitions)
        if (Holds(t, l) && take(t)) return;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController* base = controller_ ? controller_->baseController() : nullptr;
    if (base != nullptr) {
        for (size_t i = 0; i < base->layers.size(); ++i) {
            if (layer != -1 && static_cast<int>(i) != layer) continue;
            const auto& states = base->layers[i].states;
            for (size_t s = 0; s < states.size(); ++s)
                if (states[s].name == stateName) return Enter(i, static_cast<int>(s), normalizedTime);
        }
    }
    Log::Warning("[Animator]: no state '" + std::string(stateName) + "' on layer " + std::to_string(layer));
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const AnimatorController* base = controller_ ? controller_->baseController() : nullptr;
    if (base != nullptr)
        for (const auto& l : base->layers)
            for (const auto& s : l.states)
                if (StringToHash(s.name) == stateHash) return Play(s.name, layer, normalizedTime);
    Log::Warning("[Animator]: no state with hash " + std::to_string(stateHash));
}

std::string Animator::currentStateName(int layer) const {
    if (!ValidLayer(layer)) return {};
    const AnimatorController::State* s = StateOf(layers_[static_cast<size_t>(layer)], static_cast<size_t>(layer));
    return s != nullptr ? s->name : std::string();
}

bool Animator::IsInState(int layer, std::string_view stateName) const { return currentStateName(layer) == stateName; }

float Animator::currentStateTime(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].head.time() : 0.0f;
}

float Animator::currentNormalizedTime(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].head.normalizedTime() : 0.0f;
}

AnimationClip* Animator::currentClip(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].head.clip() : nullptr;
}

// A state whose clip the override controller replaced since the last step
// starts over with the new clip; states whose clip stayed play on.
void Animator::TakeOverrideChanges() {
    RuntimeAnimatorController* controller = controller_.get();
    // The revision is a cheap test that spares resolving every layer's clip on steps where no
    // override changed.
    if (controller == nullptr || controller->overridesRevision() == seenOverrides_) return;
    seenOverrides_ = controller->overridesRevision();
    for (size_t i = 0; i < layers_.size(); ++i) {
        LayerState& l = layers_[i];
        const AnimatorController::State* s = StateOf(l, i);
        if (s == nullptr) continue;
        AnimationClip* clip = controller->Resolve(s->clip.get());
        // Clips are compared by identity, so an override on some other slot leaves this state
        // playing.
        if (clip == l.head.clip()) continue;
        l.head.Start(clip, 0.0f);
        // Reset with the head, so that exit times are measured from the start of the new clip.
        l.playedLoops = 0.0f;
    }
}

float Animator::StateSpeed(const AnimatorController::State& state) const {
    if (state.speedParameter.empty()) return state.speed;
    // A multiplier the animator lacks is logged once and leaves the speed be.
    const Value* multiplier = Find(StringToHash(state.speedParameter), ParameterType::Float);
    return multiplier != nullptr ? state.speed * multiplier->f : state.speed;
}

void Animator::AdvanceLayer(size_t layer, float deltaTime) {
    LayerState& l = layers_[layer];
    const AnimatorController::State* s = StateOf(l, layer);
    if (s == nullptr) return;
    // A layer of weight 0 still advances and takes transitions; only its events are left without a
    // receiver.
    GameObject* receiver = (layer == 0 || l.weight > 0.0f) ? gameObject() : nullptr;
    // For example, a step of 0.02 at animator speed 2 and state speed 0.5 gives 0.02 seconds; in a
    // clip of 0.5 seconds that adds 0.04 loops.
    const float seconds = deltaTime * speed * StateSpeed(*s);
    AnimationClip* clip = l.head.clip();
    // A missing or zero-length clip counts one full loop per forward step, so an exit time of 1 is
    // met at once and nothing is divided by zero. Counting comes before the head advances, because
    // an event handler may play another state and the count Enter sets for it must stand. Zero or
    // negative time leaves the count alone.
    if (seconds > 0.0f) l.playedLoops += clip != nullptr && clip->length() > 0.0f ? seconds / clip->length() : 1.0f;
    l.head.Advance(seconds, receiver);
}

void Animator::Advance(float deltaTime) {
    Ref<Animator> self(this);
    TakeOverrideChanges();
    // Event handlers may play states, swap the controller or destroy us.
    for (size_t i = 0; i < layers_.size() && self; ++i) {
        AdvanceLayer(i, deltaTime);
        // The size is tested again because a handler may have set a controller with fewer layers.
        if (self && i < layers_.size()) TakeTransitions(i);
    }
}

void Animator::OnEngineEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AnimationSystem>().Register(*this);
}

void Animator::OnEngineDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AnimationSystem>().Unregister(*this);
}

}  // namespace engine
